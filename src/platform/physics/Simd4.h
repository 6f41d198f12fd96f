#pragma once
// Four floats at a time, for the query tree's box tests: SSE on x86, NEON on 64-bit ARM, plain
// loops everywhere else (`Portable4`, always built, so it can be checked against the native
// one). Only the operations those tests need.
//
// `Min` and `Max` keep the scalar forms `a < b ? a : b` and `a > b ? a : b` lane by lane (a NaN
// in `a` yields `b`), so a box test gives the same answer on every target.
#include <cstdint>

#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#define FS_SIMD4_SSE 1
#elif defined(__aarch64__) || defined(_M_ARM64)
#include <arm_neon.h>
#define FS_SIMD4_NEON 1
#endif

namespace fs::simd4 {

struct Portable4 {
  float v[4];

  /// `p` holds four floats, 16-byte aligned.
  static Portable4 Load(const float* p) { return {{p[0], p[1], p[2], p[3]}}; }
  static Portable4 Splat(float x) { return {{x, x, x, x}}; }
  void Store(float* p) const {
    for (int i = 0; i < 4; ++i) p[i] = v[i];
  }
  template <class Op>
  static Portable4 Lanes(const Portable4& a, const Portable4& b, Op op) {
    return {{op(a.v[0], b.v[0]), op(a.v[1], b.v[1]), op(a.v[2], b.v[2]), op(a.v[3], b.v[3])}};
  }
  friend Portable4 operator+(const Portable4& a, const Portable4& b) {
    return Lanes(a, b, [](float x, float y) { return x + y; });
  }
  friend Portable4 operator-(const Portable4& a, const Portable4& b) {
    return Lanes(a, b, [](float x, float y) { return x - y; });
  }
  friend Portable4 operator*(const Portable4& a, const Portable4& b) {
    return Lanes(a, b, [](float x, float y) { return x * y; });
  }
  friend Portable4 Min(const Portable4& a, const Portable4& b) {
    return Lanes(a, b, [](float x, float y) { return x < y ? x : y; });
  }
  friend Portable4 Max(const Portable4& a, const Portable4& b) {
    return Lanes(a, b, [](float x, float y) { return x > y ? x : y; });
  }
  /// Bit i set where lane i of `a` <= lane i of `b`.
  friend int LessEqualMask(const Portable4& a, const Portable4& b) {
    int m = 0;
    for (int i = 0; i < 4; ++i) m |= (a.v[i] <= b.v[i] ? 1 : 0) << i;
    return m;
  }
  /// Bit i set where lane i of `a` > lane i of `b`.
  friend int GreaterMask(const Portable4& a, const Portable4& b) {
    int m = 0;
    for (int i = 0; i < 4; ++i) m |= (a.v[i] > b.v[i] ? 1 : 0) << i;
    return m;
  }
};

#if FS_SIMD4_SSE
struct Native4 {
  __m128 v;

  static Native4 Load(const float* p) { return {_mm_load_ps(p)}; }
  static Native4 Splat(float x) { return {_mm_set1_ps(x)}; }
  void Store(float* p) const { _mm_store_ps(p, v); }
  friend Native4 operator+(Native4 a, Native4 b) { return {_mm_add_ps(a.v, b.v)}; }
  friend Native4 operator-(Native4 a, Native4 b) { return {_mm_sub_ps(a.v, b.v)}; }
  friend Native4 operator*(Native4 a, Native4 b) { return {_mm_mul_ps(a.v, b.v)}; }
  // minps/maxps return their second operand unless the first is strictly smaller (greater).
  friend Native4 Min(Native4 a, Native4 b) { return {_mm_min_ps(a.v, b.v)}; }
  friend Native4 Max(Native4 a, Native4 b) { return {_mm_max_ps(a.v, b.v)}; }
  friend int LessEqualMask(Native4 a, Native4 b) { return _mm_movemask_ps(_mm_cmple_ps(a.v, b.v)); }
  friend int GreaterMask(Native4 a, Native4 b) { return _mm_movemask_ps(_mm_cmpgt_ps(a.v, b.v)); }
};
#elif FS_SIMD4_NEON
struct Native4 {
  float32x4_t v;

  static Native4 Load(const float* p) { return {vld1q_f32(p)}; }
  static Native4 Splat(float x) { return {vdupq_n_f32(x)}; }
  void Store(float* p) const { vst1q_f32(p, v); }
  friend Native4 operator+(Native4 a, Native4 b) { return {vaddq_f32(a.v, b.v)}; }
  friend Native4 operator-(Native4 a, Native4 b) { return {vsubq_f32(a.v, b.v)}; }
  friend Native4 operator*(Native4 a, Native4 b) { return {vmulq_f32(a.v, b.v)}; }
  // vminq/vmaxq propagate NaN; a compare and select keeps the scalar form.
  friend Native4 Min(Native4 a, Native4 b) { return {vbslq_f32(vcltq_f32(a.v, b.v), a.v, b.v)}; }
  friend Native4 Max(Native4 a, Native4 b) { return {vbslq_f32(vcgtq_f32(a.v, b.v), a.v, b.v)}; }
  static int Bits(uint32x4_t m) {
    const uint32x4_t weights = {1, 2, 4, 8};
    return static_cast<int>(vaddvq_u32(vandq_u32(m, weights)));
  }
  friend int LessEqualMask(Native4 a, Native4 b) { return Bits(vcleq_f32(a.v, b.v)); }
  friend int GreaterMask(Native4 a, Native4 b) { return Bits(vcgtq_f32(a.v, b.v)); }
};
#else
using Native4 = Portable4;
#endif

/// What the query tree computes with.
using F4 = Native4;

}  // namespace fs::simd4
