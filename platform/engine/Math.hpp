#pragma once
// Small value types of the 2D engine: points, vectors, colours and the 2D affine matrix.

#include <algorithm>
#include <cmath>

namespace platform {

/// A 2D point or vector.
struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    /// Length of the vector.
    float length() const { return std::sqrt(x * x + y * y); }
};

/// A 3D point or vector; the engine draws in the xy plane and keeps z for ordering and rotations.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az = 0) : x(ax), y(ay), z(az) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
    /// The x and y components.
    constexpr Vec2 xy() const { return {x, y}; }
};

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend constexpr Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Translation, then rotation by degrees (counter-clockwise), then scale, applied to a point in that order from the right.
    static Affine2D trs(Vec2 translation, float degrees, Vec2 scale);
    /// The composition: rhs applied first, then this.
    Affine2D operator*(const Affine2D& rhs) const;
    /// The transformed point.
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The inverse transform; the identity when this one is singular.
    Affine2D inverse() const;
};

/// Linear interpolation, unclamped.
template <class T>
constexpr T lerp(const T& from, const T& to, float t) { return from + (to - from) * t; }

/// Clamps t into 0..1.
constexpr float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

} // namespace platform
