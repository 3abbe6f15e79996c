/*
 * Defines the concrete tweens and the functions that create and register them under a kill key.
 * The base class then drives each one: it asks TargetAlive at the start of a move, calls Capture
 * once when the delay is over, and calls Play with a stretch of loop time. Play turns that into
 * eased progress e and computes the tweened value from the captured start and e, not from the
 * previous frame, so large steps and backward moves give the same result as small ones. Creators
 * that need a target return an empty handle when it is null, and options chained on that do
 * nothing.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/scene/Transform.h"
#include "platform/tween/TweenCore.h"

namespace platform::Tweens {

using detail::Segment;
using detail::TweenBase;
using detail::TweenRegistry;

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// Arithmetic the value tweens need on every value type.
float Add(float a, float b) { return a + b; }
Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
// Channels are not clamped, so relative or Incremental tints can pass the usual colour range.
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float Sub(float a, float b) { return a - b; }
Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
float Mul(float a, float s) { return a * s; }
Vec3 Mul(Vec3 a, float s) { return a * s; }
Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

// Exact at both ends, so a tween lands on the value it was given; overshooting eases still
// extrapolate.
template <class V>
V Mix(V a, V b, float e) {
    if (e == 1) return b;
    if (e == 0) return a;
    return Lerp(a, b, e);
}

// Negative, NaN and infinite lengths become 0, and the base lands a zero-length tween on its end
// in the step that starts it.
float Length(float duration) { return std::isfinite(duration) && duration > 0 ? duration : 0.0f; }

// A start and an end read and written through the subclass.
template <class V>
class ValueTween : public TweenBase {
public:
    // The end is kept as given, because SetRelative may still change its meaning until the tween
    // starts.
    ValueTween(V end, float duration) : endInput_(end), duration_(Length(duration)) {}
    float Duration() const override { return duration_; }

protected:
    virtual V Read() const = 0;
    virtual void Write(V v) = 0;

    bool Capture() override {
        start_ = Read();
        // With a start of 3 and an input of 2, the end is 5 when relative and 2 when not.
        end_ = relative ? Add(start_, endInput_) : endInput_;
        return true;
    }

    void Play(const Segment& seg) override {
        const float e = EasedAt(seg);
        V a = start_;
        V b = end_;
        // Zero on the first loop and for other loop types, so those skip the shift. For a tween
        // from 2 to 5, loop 2 is shifted by 2 * 3 = 6 and plays from 8 to 11. Yoyo needs nothing
        // here, since EasedAt has already reversed e.
        if (const int64_t k = Increment(seg)) {
            const V offset = Mul(Sub(end_, start_), static_cast<float>(k));
            a = Add(a, offset);
            b = Add(b, offset);
        }
        Write(Mix(a, b, e));
    }

    V start_{};
    V end_{};
    V endInput_{};
    float duration_;
};

// A property of an engine object, read and written through plain functions.
template <class V, class T>
class PropertyTween final : public ValueTween<V> {
public:
    using Getter = V (*)(const T&);
    using Setter = void (*)(T&, V);
    PropertyTween(Ref<T> target, Getter get, Setter set, V end, float duration)
        : ValueTween<V>(end, duration), target_(std::move(target)), get_(get), set_(set) {}

protected:
    // A null target at the start of a move ends the tween without callbacks, before Capture can
    // read through the reference.
    bool TargetAlive() const override { return target_.Get() != nullptr; }
    V Read() const override { return get_(*target_.Get()); }
    void Write(V v) override { set_(*target_.Get(), v); }

private:
    Ref<T> target_;
    Getter get_;
    Setter set_;
};

// Calls both functions unchecked, relying on To() to refuse empty ones. The getter runs once, at
// capture; after that only the setter is called. There is no TargetAlive here, so the tween
// outlives what the functions refer to unless SetTarget ties it to an object.
class FunctionTween final : public ValueTween<float> {
public:
    FunctionTween(std::function<float()> get, std::function<void(float)> set, float end, float duration)
        : ValueTween<float>(end, duration), get_(std::move(get)), set_(std::move(set)) {}

protected:
    float Read() const override { return get_(); }
    void Write(float v) override { set_(v); }

private:
    std::function<float()> get_;
    std::function<void(float)> set_;
};

// The start comes from the caller, so Capture has nothing outside to read. SetRelative still
// applies: from 10 with a `to` of 5 then ends at 15.
class VirtualTween final : public ValueTween<float> {
public:
    VirtualTween(float from, float to, float duration, std::function<void(float)> onValue)
        : ValueTween<float>(to, duration), from_(from), onValue_(std::move(onValue)) {}

protected:
    float Read() const override { return from_; }
    void Write(float v) override {
        // Without a function the tween still runs its time and its other callbacks, which makes it
        // a plain timer.
        if (onValue_) onValue_(v);
    }

private:
    float from_;
    std::function<void(float)> onValue_;
};

// Position access for the shaped tweens, which work in world or local space.
struct Place {
    Ref<Transform> t;
    bool world;
    Transform* Get() const { return t.Get(); }
    // Reads and writes dereference the transform directly; the owning tween's TargetAlive is what
    // tests it for null.
    Vec3 Read() const { return world ? t->Position() : t->LocalPosition(); }
    void Write(Vec3 v) const {
        if (world)
            t->SetPosition(v);
        else
            t->SetLocalPosition(v);
    }
};

// Moves in a straight line from start to end and adds height on y, in whichever space the Place
// uses.
class JumpTween final : public TweenBase {
public:
    JumpTween(Place place, Vec3 end, float power, int jumps, float duration)
        : place_(std::move(place)),
          endInput_(end),
          power_(power),
          jumps_(std::max(1, jumps)),
          duration_(Length(duration)) {}
    float Duration() const override { return duration_; }

protected:
    bool TargetAlive() const override { return place_.Get() != nullptr; }
    bool Capture() override {
        start_ = place_.Read();
        end_ = relative ? start_ + endInput_ : endInput_;
        return true;
    }
    void Play(const Segment& seg) override {
        const float e = EasedAt(seg);
        Vec3 a = start_, b = end_;
        if (const int64_t k = Increment(seg)) {
            const Vec3 offset = (end_ - start_) * static_cast<float>(k);
            a += offset;
            b += offset;
        }
        Vec3 p = Mix(a, b, e);
        // The arc is left out at and beyond the ends, so the last write is the exact end and an
        // overshooting ease slides along the line without extra height.
        if (e > 0 && e < 1) {
            // One parabola per jump, peaking at `power` halfway through it.
            const float u = e * static_cast<float>(jumps_);
            // The fraction restarts at 0 for each jump. With 2 jumps, e = 0.25 gives u = 0.5 and a
            // height of power * 4 * 0.5 * 0.5 = power; e = 0.5 gives u = 1, f = 0, back on the
            // line.
            const float f = u - std::floor(u);
            p.y += power_ * 4 * f * (1 - f);
        }
        place_.Write(p);
    }

private:
    Place place_;
    Vec3 endInput_, start_, end_;
    float power_;
    int jumps_;
    float duration_;
};

// Offset of a punch at eased time e: swings that fade to nothing, exactly 0 at both ends.
float PunchWave(float e, int vibrato, float elasticity) {
    // Also sends NaN to 0, and keeps overshooting eases from swinging past the end.
    if (!(e > 0) || e >= 1) return 0;
    // Makes `vibrato` full swings over the tween. With 1 swing, e = 0.25 gives sin = 1, faded to
    // 0.75.
    float w = std::sin(kTwoPi * static_cast<float>(vibrato) * e);
    // Only the backswing is scaled: elasticity 0 keeps the punch on one side, 1 swings equally
    // both ways. With 1 swing and elasticity 0.5, e = 0.75 gives -1 * 0.5 * 0.25 = -0.125.
    if (w < 0) w *= elasticity;
    return w * (1 - e);
}

template <class V>
class PunchTween final : public TweenBase {
public:
    using Getter = V (*)(const Transform&);
    using Setter = void (*)(Transform&, V);
    PunchTween(Transform* t, Getter get, Setter set, V punch, float duration, int vibrato, float elasticity)
        : target_(t),
          get_(get),
          set_(set),
          punch_(punch),
          duration_(Length(duration)),
          vibrato_(std::max(1, vibrato)),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
        // The wave has its own fade, so time runs evenly through it unless SetEase says otherwise
        // later.
        ease = Ease::Linear;
    }
    float Duration() const override { return duration_; }

protected:
    bool TargetAlive() const override { return target_.Get() != nullptr; }
    bool Capture() override {
        start_ = get_(*target_.Get());
        return true;
    }
    void Play(const Segment& seg) override {
        const float w = PunchWave(EasedAt(seg), vibrato_, elasticity_);
        // A zero wave writes the start itself, with no arithmetic, so the property ends exactly
        // where it began. Start and end being equal, Incremental and relative change nothing here.
        set_(*target_.Get(), w == 0 ? start_ : Add(start_, Mul(punch_, w)));
    }

private:
    Ref<Transform> target_;
    Getter get_;
    Setter set_;
    V punch_;
    V start_{};
    float duration_;
    int vibrato_;
    float elasticity_;
};

// A small private generator, so shakes never disturb the game's seeded Random.
uint32_t NextShakeBits() {
    // Shared by all shakes. It must not be 0, since shifting and xoring 0 yields 0 for ever; a
    // nonzero state cannot reach 0. The seed is fixed, so a run of the program draws the same
    // series each time.
    static uint32_t state = 0x9E3779B9u;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

class ShakeTween final : public TweenBase {
public:
    ShakeTween(Transform* t, float duration, float strength, int vibrato)
        : target_(t), duration_(Length(duration)), strength_(strength) {
        ease = Ease::Linear;
        // Knots alternate sides with random reach; the first and last are 0 so it starts and
        // ends on the start angle.
        const int n = std::max(2, vibrato);
        // One more knot than intervals. With vibrato 4 the knots are 0, +, -, +, 0; the minimum of
        // 2 leaves a single swing between the zeros.
        knots_.assign(static_cast<size_t>(n) + 1, 0.0f);
        for (int i = 1; i < n; ++i) {
            // Keeps the top 24 bits, which a float holds exactly, and scales them to a reach
            // between 0.5 and 1. The draw happens at creation, so each loop of one tween repeats
            // the same shake.
            const float reach = 0.5f + 0.5f * static_cast<float>(NextShakeBits() >> 8) / 16777216.0f;
            knots_[static_cast<size_t>(i)] = (i & 1) ? reach : -reach;
        }
    }
    float Duration() const override { return duration_; }

protected:
    bool TargetAlive() const override { return target_.Get() != nullptr; }
    bool Capture() override {
        start_ = target_->LocalEulerZ();
        return true;
    }
    void Play(const Segment& seg) override {
        const float e = EasedAt(seg);
        float angle = start_;
        if (e > 0 && e < 1) {
            // Finds the interval and blends its two knots. With 5 knots, e = 0.6 gives u = 2.4:
            // 40% of the way from knot 2 to knot 3, then multiplied by 1 - e = 0.4 so the shake
            // dies down.
            const float u = e * static_cast<float>(knots_.size() - 1);
            const size_t i = static_cast<size_t>(u);
            const float f = u - static_cast<float>(i);
            angle += strength_ * Lerp(knots_[i], knots_[i + 1], f) * (1 - e);
        }
        target_->SetLocalEulerZ(angle);
    }

private:
    Ref<Transform> target_;
    std::vector<float> knots_;
    float duration_;
    float strength_;
    float start_ = 0;
};

// Follows a smooth curve through the start position and the given points at even speed. Capture
// builds the point list and a table of distances along the curve; Play looks up in that table
// where a given share of the distance lies.
class PathTween final : public TweenBase {
public:
    PathTween(Place place, std::vector<Vec3> points, float duration)
        : place_(std::move(place)), input_(std::move(points)), duration_(Length(duration)) {}
    float Duration() const override { return duration_; }

protected:
    bool TargetAlive() const override { return place_.Get() != nullptr; }

    // Puts the current position in front of the caller's points. Relative points are each an
    // offset from that start, not from one another: a start of x = 1 with offsets 2 and 5 passes 3
    // and 6. An empty input leaves just the start, and the tween then stays there.
    bool Capture() override {
        const Vec3 start = place_.Read();
        points_.clear();
        points_.reserve(input_.size() + 1);
        points_.push_back(start);
        for (const Vec3& p : input_) points_.push_back(relative ? start + p : p);
        BuildLengths();
        return true;
    }

    void Play(const Segment& seg) override {
        const float e = EasedAt(seg);
        Vec3 p = At(e);
        // Each Incremental loop is shifted by the whole way from first to last point, so it begins
        // where the previous one ended.
        if (const int64_t k = Increment(seg)) p += (points_.back() - points_.front()) * static_cast<float>(k);
        place_.Write(p);
    }

private:
    static constexpr int kSamples = 16;  // per segment, for the even-speed table

    // Repeats the end points for indices outside the list, which gives the first and last segments
    // the outer neighbours the curve needs.
    Vec3 Point(int i) const {
        const int last = static_cast<int>(points_.size()) - 1;
        return points_[static_cast<size_t>(std::clamp(i, 0, last))];
    }

    // Catmull-Rom on segment `s` (from point s to s + 1), u in [0, 1].
    Vec3 Curve(int s, float u) const {
        // p0 and p3 only bend the curve: it is at p1 for u = 0 and at p2 for u = 1, so
        // neighbouring segments meet in their shared point.
        const Vec3 p0 = Point(s - 1), p1 = Point(s), p2 = Point(s + 1), p3 = Point(s + 2);
        const float u2 = u * u, u3 = u2 * u;
        return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
               0.5f;
    }

    int Segments() const { return static_cast<int>(points_.size()) - 1; }

    // Entry i holds the distance from the start to sample i, summed over straight chords. The
    // entries never decrease for finite points, which the binary search in At needs. With no
    // segments the table is the single entry 0.
    void BuildLengths() {
        lengths_.clear();
        const int samples = Segments() * kSamples;
        lengths_.reserve(static_cast<size_t>(samples) + 1);
        lengths_.push_back(0);
        Vec3 prev = points_.front();
        for (int i = 1; i <= samples; ++i) {
            // Places sample i on the segment it ends rather than the one it would begin: sample 16
            // is segment 0 at u = 1, sample 17 is segment 1 at u = 1/16. The last sample therefore
            // needs no segment past the end.
            const Vec3 p = Curve((i - 1) / kSamples, static_cast<float>((i - 1) % kSamples + 1) / kSamples);
            lengths_.push_back(lengths_.back() + (p - prev).Length());
            prev = p;
        }
    }

    // Turns a share of the distance into a point on the curve. Spreading e over u directly would
    // run fast on long segments and slow on short ones. Values of e outside 0 to 1 stop at the end
    // points, so an overshooting ease does not leave the path.
    Vec3 At(float e) const {
        const int segments = Segments();
        if (segments <= 0 || e <= 0) return points_.front();
        if (e >= 1) return points_.back();
        const int samples = segments * kSamples;
        float sample;  // position along the table, in samples
        const float total = lengths_.back();
        if (total > 0) {
            const float dist = e * total;
            const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), dist);
            // Keeps both hi - 1 and hi inside the table, even when the search finds no larger
            // entry because of rounding.
            const int hi = std::clamp(static_cast<int>(it - lengths_.begin()), 1, samples);
            const float a = lengths_[static_cast<size_t>(hi - 1)], b = lengths_[static_cast<size_t>(hi)];
            // Interpolates between two samples. If dist is 5 and entries 11 and 12 are 4.8 and
            // 5.2, sample becomes 11.5; divided by 16 that is 0.71875, so segment 0 at u =
            // 0.71875. Equal entries give 0 instead of a division by zero.
            sample = static_cast<float>(hi - 1) + (b > a ? (dist - a) / (b - a) : 0.0f);
        } else {
            // The table has no length when all samples coincide, so e is spread over them
            // directly.
            sample = e * static_cast<float>(samples);
        }
        const float along = sample / kSamples;  // in segments
        // Holds a position that rounds up to the very end in the last segment, at u = 1.
        const int s = std::clamp(static_cast<int>(along), 0, segments - 1);
        return Curve(s, along - static_cast<float>(s));
    }

    Place place_;
    std::vector<Vec3> input_;
    std::vector<Vec3> points_;
    std::vector<float> lengths_;
    float duration_;
};

// Sets the key for Kill(target) but not keyLife, so the key's lifetime does not end the tween
// until SetTarget is called. Property and shape tweens end with their target through their own
// reference instead.
TweenHandle Register(std::unique_ptr<TweenBase> tween, const Object* key) {
    tween->key = key;
    return TweenRegistry::Add(std::move(tween));
}

template <class V>
TweenHandle Property(Transform* t, V (*get)(const Transform&), void (*set)(Transform&, V), V end, float duration) {
    if (!t) return {};
    return Register(std::make_unique<PropertyTween<V, Transform>>(Ref<Transform>(t), get, set, end, duration), t);
}

template <class V>
TweenHandle Punch(Transform* t, V (*get)(const Transform&), void (*set)(Transform&, V), V punch, float duration,
                  int vibrato, float elasticity) {
    if (!t) return {};
    return Register(std::make_unique<PunchTween<V>>(t, get, set, punch, duration, vibrato, elasticity), t);
}

Vec3 GetPosition(const Transform& t) { return t.Position(); }
void SetPosition(Transform& t, Vec3 v) { t.SetPosition(v); }
Vec3 GetLocalPosition(const Transform& t) { return t.LocalPosition(); }
void SetLocalPosition(Transform& t, Vec3 v) { t.SetLocalPosition(v); }
Vec3 GetScale(const Transform& t) { return t.LocalScale(); }
void SetScale(Transform& t, Vec3 v) { t.SetLocalScale(v); }
float GetEulerZ(const Transform& t) { return t.EulerZ(); }
void SetEulerZ(Transform& t, float v) { t.SetEulerZ(v); }
float GetLocalEulerZ(const Transform& t) { return t.LocalEulerZ(); }
void SetLocalEulerZ(Transform& t, float v) { t.SetLocalEulerZ(v); }
float GetLocalEulerY(const Transform& t) { return t.LocalEulerY(); }
void SetLocalEulerY(Transform& t, float v) { t.SetLocalEulerY(v); }

// One axis of a position; the other two are read fresh on every write.
template <int Axis, bool World>
float GetAxis(const Transform& t) {
    const Vec3 p = World ? t.Position() : t.LocalPosition();
    return Axis == 0 ? p.x : (Axis == 1 ? p.y : p.z);
}
// Because the other axes are re-read, a MoveX and a MoveY can run together on one transform.
template <int Axis, bool World>
void SetAxis(Transform& t, float v) {
    Vec3 p = World ? t.Position() : t.LocalPosition();
    (Axis == 0 ? p.x : (Axis == 1 ? p.y : p.z)) = v;
    if (World)
        t.SetPosition(p);
    else
        t.SetLocalPosition(p);
}

template <int Axis, bool World>
TweenHandle MoveAxis(Transform* t, float end, float duration) {
    return Property<float>(t, &GetAxis<Axis, World>, &SetAxis<Axis, World>, end, duration);
}

Color GetTint(const IColored& c) { return c.GetColor(); }
void SetTint(IColored& c, Color v) { c.SetColor(v); }
float GetAlpha(const IColored& c) { return c.GetColor().a; }
// Re-reads the colour, so red, green and blue set elsewhere survive a fade. A Tint writes alpha
// too; if both run on one target, the one later in the running order decides it.
void SetAlpha(IColored& c, float v) {
    Color col = c.GetColor();
    col.a = v;
    c.SetColor(col);
}

// The key of a colour tween given only the coloured thing: itself, when it is an Object.
const Object* OwnerOf(const Ref<IColored>& target) { return dynamic_cast<const Object*>(target.Get()); }

// The key may be null; the tween then runs normally but Kill(target) does not find it.
template <class V>
TweenHandle Colored(Ref<IColored> target, const Object* key, V (*get)(const IColored&), void (*set)(IColored&, V),
                    V end, float duration) {
    if (!target) return {};
    return Register(std::make_unique<PropertyTween<V, IColored>>(std::move(target), get, set, end, duration), key);
}

}  // namespace

TweenHandle Move(Transform* t, Vec3 end, float duration) {
    return Property(t, &GetPosition, &SetPosition, end, duration);
}
TweenHandle MoveX(Transform* t, float end, float duration) { return MoveAxis<0, true>(t, end, duration); }
TweenHandle MoveY(Transform* t, float end, float duration) { return MoveAxis<1, true>(t, end, duration); }
TweenHandle MoveZ(Transform* t, float end, float duration) { return MoveAxis<2, true>(t, end, duration); }
TweenHandle LocalMove(Transform* t, Vec3 end, float duration) {
    return Property(t, &GetLocalPosition, &SetLocalPosition, end, duration);
}
TweenHandle LocalMoveX(Transform* t, float end, float duration) { return MoveAxis<0, false>(t, end, duration); }
TweenHandle LocalMoveY(Transform* t, float end, float duration) { return MoveAxis<1, false>(t, end, duration); }
TweenHandle LocalMoveZ(Transform* t, float end, float duration) { return MoveAxis<2, false>(t, end, duration); }

TweenHandle Scale(Transform* t, Vec3 end, float duration) { return Property(t, &GetScale, &SetScale, end, duration); }
TweenHandle Scale(Transform* t, float uniform, float duration) {
    return Scale(t, Vec3{uniform, uniform, uniform}, duration);
}

// Angles are mixed as plain numbers, with no search for the shorter way round: from a reading of
// 350 to an end of 10 the value runs down through 340 degrees.
TweenHandle RotateZ(Transform* t, float worldDegrees, float duration) {
    return Property(t, &GetEulerZ, &SetEulerZ, worldDegrees, duration);
}
TweenHandle LocalRotateZ(Transform* t, float degrees, float duration) {
    return Property(t, &GetLocalEulerZ, &SetLocalEulerZ, degrees, duration);
}
// The offset counts from the angle read when the tween starts, after its delay, not from the angle
// at this call.
TweenHandle RotateZBy(Transform* t, float degrees, float duration) {
    return LocalRotateZ(t, degrees, duration).SetRelative(true);
}
TweenHandle LocalRotateY(Transform* t, float degrees, float duration) {
    return Property(t, &GetLocalEulerY, &SetLocalEulerY, degrees, duration);
}

TweenHandle Tint(Ref<IColored> target, Color end, float duration) {
    // Taken in its own statement, before the reference is moved into the call below.
    const Object* key = OwnerOf(target);
    return Colored(std::move(target), key, &GetTint, &SetTint, end, duration);
}
// Filed under the owner, so Kill(owner) reaches the tween even when the coloured part is not
// itself an Object.
TweenHandle Tint(const Object* owner, IColored* colored, Color end, float duration) {
    return Colored(Ref<IColored>::FromOwner(owner, colored), owner, &GetTint, &SetTint, end, duration);
}
TweenHandle Fade(Ref<IColored> target, float alpha, float duration) {
    const Object* key = OwnerOf(target);
    return Colored(std::move(target), key, &GetAlpha, &SetAlpha, alpha, duration);
}
TweenHandle Fade(const Object* owner, IColored* colored, float alpha, float duration) {
    return Colored(Ref<IColored>::FromOwner(owner, colored), owner, &GetAlpha, &SetAlpha, alpha, duration);
}

// Has no key at first, so Kill(target) misses it; SetTarget supplies one and also ends the tween
// with that object.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    if (!getter || !setter) return {};
    return Register(std::make_unique<FunctionTween>(std::move(getter), std::move(setter), end, duration), nullptr);
}

TweenHandle Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    return Register(std::make_unique<VirtualTween>(from, to, duration, std::move(onValue)), nullptr);
}

TweenHandle Jump(Transform* t, Vec3 end, float power, int jumps, float duration) {
    if (!t) return {};
    return Register(std::make_unique<JumpTween>(Place{Ref<Transform>(t), true}, end, power, jumps, duration), t);
}
TweenHandle LocalJump(Transform* t, Vec3 end, float power, int jumps, float duration) {
    if (!t) return {};
    return Register(std::make_unique<JumpTween>(Place{Ref<Transform>(t), false}, end, power, jumps, duration), t);
}

// The rest position is whatever is read at the start. Completing a running punch first puts the
// transform back on that punch's own start before a new one reads it.
TweenHandle PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, &GetLocalPosition, &SetLocalPosition, punch, duration, vibrato, elasticity);
}
// The punch is added to the scale, not multiplied: 0.2 on a scale of 1 with vibrato 1 gives 1 +
// 0.2 * 0.75 = 1.15 a quarter of the way in.
TweenHandle PunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, &GetScale, &SetScale, punch, duration, vibrato, elasticity);
}
TweenHandle PunchRotation(Transform* t, float degrees, float duration, int vibrato, float elasticity) {
    return Punch(t, &GetLocalEulerZ, &SetLocalEulerZ, degrees, duration, vibrato, elasticity);
}

// With a positive strength the offset stays within that angle on either side, since the knots
// reach at most 1 and fade from there.
TweenHandle ShakeRotation(Transform* t, float duration, float strength, int vibrato) {
    if (!t) return {};
    return Register(std::make_unique<ShakeTween>(t, duration, strength, vibrato), t);
}

// The points leave out the current position, which Capture adds as the first one.
TweenHandle Path(Transform* t, std::vector<Vec3> points, float duration) {
    if (!t) return {};
    return Register(std::make_unique<PathTween>(Place{Ref<Transform>(t), true}, std::move(points), duration), t);
}
TweenHandle LocalPath(Transform* t, std::vector<Vec3> points, float duration) {
    if (!t) return {};
    return Register(std::make_unique<PathTween>(Place{Ref<Transform>(t), false}, std::move(points), duration), t);
}

}  // namespace platform::Tweens
