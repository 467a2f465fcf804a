#pragma once

#include "diffractionmodel.h"

// The model as the plate windows show it.

// The amplitude plate's 4.25 mm hole holding seven zones, every second one closed.
inline void setUpAmplitudePlate(DiffractionModel& model)
{
    model.m_amplitudePlateMode = true;
    model.setHoleRadius(0.425);
    model.setDistance(model.distanceForZone(6));
    for (int zone = 1; zone < 9; zone += 2)
        model.setZoneOpen(zone, false);
}

// The lens in a hole holding six zones.
inline void setUpPhasePlate(DiffractionModel& model)
{
    model.m_phasePlateMode = true;
    model.m_plateType = LensPlate;
    model.setDistance(model.distanceForZone(5));
}
