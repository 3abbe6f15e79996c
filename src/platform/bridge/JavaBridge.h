#pragma once
// The phone's Java bridge as the game sees it: static methods of Java classes called by class
// name with text arguments, answering text or null, and static fields read by name.
// On the desktop the stand-in classes of DesktopJavaBridge answer; tests install a recording
// bridge. Calls are synchronous, on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // Null when the method answers null or nothing.
    virtual std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                                  const std::vector<std::string>& args) = 0;
    virtual std::optional<std::string> GetStatic(const std::string& className, const std::string& field) = 0;

    // The bridge in use: the desktop stand-in unless another was set.
    static JavaBridge& Current();
    // Null restores the desktop stand-in.
    static void SetCurrent(std::shared_ptr<JavaBridge> bridge);
};

// Installs a bridge while it lives and restores the previous one.
class JavaBridgeOverride {
public:
    explicit JavaBridgeOverride(std::shared_ptr<JavaBridge> bridge);
    ~JavaBridgeOverride();
    JavaBridgeOverride(const JavaBridgeOverride&) = delete;
    JavaBridgeOverride& operator=(const JavaBridgeOverride&) = delete;

private:
    std::shared_ptr<JavaBridge> previous_;
};

// A handle on one Java class, kept in a field. Each call goes to the bridge in use at that moment.
class JavaClass {
public:
    explicit JavaClass(std::string className) : className_(std::move(className)) {}
    const std::string& ClassName() const { return className_; }

    std::optional<std::string> CallStatic(const std::string& method, const std::vector<std::string>& args = {}) const {
        return JavaBridge::Current().CallStatic(className_, method, args);
    }
    std::optional<std::string> GetStatic(const std::string& field) const {
        return JavaBridge::Current().GetStatic(className_, field);
    }

private:
    std::string className_;
};

}  // namespace platform
