#pragma once

// Lengths are held in centimetres everywhere; these convert at the edges,
// where a value is shown (cmTo*) or read from a control (*ToCm).
// Each value is derived from the ones before it, in this order, so the
// doubles are exactly those products and quotients (nmToCm, for one, lies
// one unit in the last place above the literal 1e-7).
constexpr double cmToM = 0.01;
constexpr double cmToNm = cmToM / 1e-9;
constexpr double cmToMm = cmToM / 1e-3;
constexpr double mToCm = 1 / cmToM;
constexpr double nmToCm = mToCm * 1e-9;
constexpr double mmToCm = mToCm * 1e-3;

constexpr double minWaveLength = nmToCm * 410;
constexpr double maxWaveLength = nmToCm * 650;
constexpr double defaultWaveLength = nmToCm * 495;
