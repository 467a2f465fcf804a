/*
 * Models a round hole lit by a wave: zone indices and radii come from the extra path to the
 * observation point, the field there from a radial midpoint sum over a ring, and the vector
 * diagram from that sum taken ten sub-rings per zone. Each setter for wavelength, hole radius or
 * distance recounts the whole zones and lengthens the open flags only when the count grows, so
 * flags survive a shrink. The amplitude-plate mode silences closed zones and the phase-plate mode
 * adds the plate's delay.
 */
#include "diffractionmodel.h"
#include "units.h"

#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double twoPi = 6.283185307179586;
constexpr double halfPi = 1.5707963267948966;

// Nominal radial step of the midpoint rule in amplitude().
constexpr double integrationStep = 0.005;

} // namespace

DiffractionModel::DiffractionModel()
{
    resetToDefaults();
}

void DiffractionModel::resetToDefaults()
{
    m_incidentAmplitude = 0.1;
    m_waveLength = defaultWaveLength;
    m_holeRadius = 0.37;
    m_distance = 1800;
    m_sourceDistance = 0.7;
    m_waveNumber = twoPi / m_waveLength;
    m_refractionFactor = 2.0;
    m_plateType = LensPlate;
    m_amplitudePlateMode = false;
    m_phasePlateMode = false;
    m_zoneCount = zoneIndex(m_holeRadius);
    m_zoneOpen = QVector<bool>(int(m_zoneCount) + 1, true);
}

void DiffractionModel::setWaveLength(double waveLength)
{
    const int old = int(m_zoneCount);
    m_waveNumber = twoPi / waveLength;
    m_waveLength = waveLength;
    updateZoneCount(old);
}

void DiffractionModel::setHoleRadius(double holeRadius)
{
    const int old = int(m_zoneCount);
    m_holeRadius = holeRadius;
    updateZoneCount(old);
}

void DiffractionModel::setDistance(double distance)
{
    const int old = int(m_zoneCount);
    m_distance = distance;
    updateZoneCount(old);
}

void DiffractionModel::updateZoneCount(int oldZoneCount)
{
    m_zoneCount = m_holeRadius < 0 ? oldZoneCount : zoneIndex(m_holeRadius);
    extendZoneFlags(oldZoneCount);
}

void DiffractionModel::extendZoneFlags(int oldZoneCount)
{
    const int count = int(m_zoneCount);
    // A shrink keeps the old flags, so zones closed before reappear closed when the hole grows
    // back.
    if (oldZoneCount < 0 || count <= oldZoneCount)
        return;
    while (m_zoneOpen.size() < count + 1)
        m_zoneOpen.append(true);
}

// Half wavelengths by which the path from the ring at radius exceeds L. The
// thousandth of a half wave counts a radius computed to lie on a zone edge
// (as after setDistance(distanceForZone(n))) as reaching it.
int DiffractionModel::zoneIndex(double radius) const
{
    if (radius < 0)
        return int(m_zoneCount);
    const double L = m_distance;
    // Example with L = 1800 cm, λ = 5e-5 cm, r = 0.37 cm: the extra path is about 3.80e-5 cm,
    // twice that over λ is 1.52, so index 1.
    return int(2 * (std::sqrt(L * L + radius * radius) - L) / m_waveLength + 0.001);
}

int DiffractionModel::zoneCount(double radius) const
{
    return zoneIndex(radius);
}

double DiffractionModel::zoneRadius(int zone) const
{
    if (zone < 0)
        return 0;
    const int t = zone + 1;
    const int tt = t * t;
    // Solves sqrt(L² + r²) = L + tλ/2 for r, giving r² = tλL + t²λ²/4: the outer edge of zone t -
    // 1.
    return std::sqrt(t * m_waveLength * m_distance + tt * m_waveLength * m_waveLength * 0.25);
}

double DiffractionModel::distanceForZone(int zone) const
{
    const double c = (zone + 1) * m_waveLength;
    // The same relation solved for L with c = tλ: L = r²/c - c/4 puts the hole's edge on the outer
    // boundary of that zone.
    return m_holeRadius * m_holeRadius / c - c * 0.25;
}

bool DiffractionModel::isZoneOpen(int zone) const
{
    return zone >= 0 && zone < m_zoneOpen.size() && m_zoneOpen[zone];
}

void DiffractionModel::setZoneOpen(int zone, bool open)
{
    if (zone >= 0 && zone < m_zoneOpen.size())
        m_zoneOpen[zone] = open;
}

AmplitudeVector DiffractionModel::amplitude(double innerRadius, double outerRadius) const
{
    const double a = innerRadius;
    const double b = outerRadius < 0 ? m_holeRadius : outerRadius;
    AmplitudeVector E(0, 0);

    const double span = b - a;
    // A ring of no width sends nothing; it would also make the step count 0/0.
    if (span == 0)
        return E;
    // The step is at most 0.005 cm, with at least two steps per ring, and is then evened out so
    // that whole steps fill the ring: a span of 0.012 gives 2 steps of 0.006.
    double h = integrationStep;
    if (!(span > h))
        h = span * 0.5;
    const int count = int(span / h);
    h = span / count;

    const double L = m_distance;
    const double k = m_waveNumber;
    const double f = (pi / m_waveLength) * h;
    double rho = a + h * 0.5;
    for (int i = 0; i < count; ++i) {
        const double R = std::sqrt(rho * rho + L * L);
        const double K = 1 + std::cos(std::atan(rho / m_sourceDistance) + std::atan(rho / L));
        const double w = K * (1 / R) * rho;
        double A = m_incidentAmplitude;
        if (m_amplitudePlateMode) {
            const int z = zoneIndex(rho);
            if (z < m_zoneOpen.size() && !m_zoneOpen[z])
                A = 0;
        }
        const double u = A * w;
        const double delta = m_phasePlateMode ? plateThickness(rho) * (m_refractionFactor * k) : 0;
        // With a plate, delta is the thickness times n·k, so a thickness of π/(nk) shifts a ring
        // by π.
        const double phi = (R - L) * k + delta;
        E.x += std::sin(phi) * u;
        E.y += std::cos(phi) * u;
        rho += h;
    }
    E *= f;
    return E;
}

double DiffractionModel::intensity() const
{
    const AmplitudeVector E = amplitude(0, -1);
    return E.lengthSquared() * 300000000000.0 / 25.132741228718345;
}

double DiffractionModel::plateThickness(double radius) const
{
    const double rho = std::fabs(radius);
    const double n = m_refractionFactor;
    const double k = m_waveNumber;
    const double L = m_distance;
    switch (m_plateType) {
    case SimplePlate:
        return zoneIndex(rho) % 2 == 1 ? pi / n / k : 0;
    case StagingPlate: {
        const int m = int(m_zoneCount);
        return ((m & 1) + m - zoneIndex(rho) + 2) * (pi / n / k);
    }
    case LensPlate:
    case FlatLensPlate: {
        const double R0 = std::sqrt(m_holeRadius * m_holeRadius + L * L);
        // q whole turns keep phi at or above 0 out to the hole's edge; since phi plus the path
        // phase (R - L)k is the constant q·2π + π/2, every ring arrives in phase. The flat lens
        // drops the whole turns.
        const double q = std::ceil(std::fabs(halfPi - (R0 - L) * k) / twoPi);
        double phi = q * 2 * pi + (halfPi - (std::sqrt(rho * rho + L * L) - L) * k);
        if (m_plateType == FlatLensPlate)
            phi = std::fmod(phi, twoPi);
        return phi / (k * n);
    }
    default:
        return 0;
    }
}

void DiffractionModel::computeSpiral(QVector<double>& xs, QVector<double>& ys) const
{
    xs.clear();
    ys.clear();
    xs.append(0.0);
    ys.append(0.0);

    const double L = m_distance;
    AmplitudeVector acc(0, 0);
    double P = L;
    const int lastZone = int(m_zoneCount) + 1;
    for (int t = 1; t <= lastZone; ++t) {
        const double rhoT = zoneRadius(t - 1);
        const double PT = std::sqrt(rhoT * rhoT + L * L);
        const double step = (PT - P) / 10;
        // Ten sub-rings per zone: each a phase step of pi/10.
        for (int i = 0; i < 10; ++i) {
            const double a = std::sqrt(P * P - L * L);
            P = P + step;
            double b = std::sqrt(P * P - L * L);
            // The sub-ring that reaches the hole's edge is clipped to it and ends the diagram;
            // lastZone runs one past the whole zones so the partial edge zone is reached.
            const bool last = b >= m_holeRadius;
            if (last)
                b = m_holeRadius;
            acc += amplitude(a, b);
            // Swapped: the diagram's horizontal axis takes the cosine sum, its vertical the sine
            // sum.
            xs.append(acc.y);
            ys.append(acc.x);
            if (last)
                return;
        }
    }
}
