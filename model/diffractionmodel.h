#pragma once

#include "amplitudevector.h"

#include <QVector>

// The phase-plate profile, held as an int in DiffractionModel::m_plateType.
enum PlateType {
    SimplePlate = 0,   // half-wave plate: a delay of pi on every second zone
    StagingPlate = 1,  // stepped plate: the delay falls by pi from zone to zone
    LensPlate = 2,     // plano-convex lens: every ring arrives in phase
    FlatLensPlate = 3  // flat Fresnel lens: the lens delay modulo 2 pi
};

// Fresnel diffraction of a plane wave at a round hole, observed on the axis:
// zone geometry, ring amplitudes, intensity, plate profiles and the points of
// the vector diagram. All lengths in centimetres. Whoever changes it redraws
// the views.
class DiffractionModel
{
public:
    DiffractionModel();

    void resetToDefaults();

    double waveLength() const { return m_waveLength; }
    double holeRadius() const { return m_holeRadius; }
    double distance() const { return m_distance; }

    void setWaveLength(double waveLength);
    void setHoleRadius(double holeRadius);
    void setDistance(double distance);

    // The zone index of a radius; a negative radius gives the stored count.
    int zoneCount(double radius) const;
    double zoneRadius(int zone) const;
    double distanceForZone(int zone) const;

    bool isZoneOpen(int zone) const;
    void setZoneOpen(int zone, bool open);
    const QVector<bool>& zoneFlags() const { return m_zoneOpen; }

    // A negative outer radius means the hole radius.
    AmplitudeVector amplitude(double innerRadius, double outerRadius) const;
    double intensity() const;
    double plateThickness(double radius) const;
    void computeSpiral(QVector<double>& xs, QVector<double>& ys) const;

private:
    int zoneIndex(double radius) const;
    void updateZoneCount(int oldZoneCount);
    void extendZoneFlags(int oldZoneCount);

    double m_waveLength;
    double m_waveNumber;
    double m_incidentAmplitude;
    double m_holeRadius;
    double m_distance;
    double m_sourceDistance;
    double m_zoneCount;
    QVector<bool> m_zoneOpen;
    double m_refractionFactor;

public:
    // Written directly by the demonstration windows.
    int m_plateType;
    bool m_amplitudePlateMode;
    bool m_phasePlateMode;
};
