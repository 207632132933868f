/*
 * Lets tests load scenes that name the energy components.
 */
#pragma once

#include "energy/EnergyTypes.h"
#include "support/RuntimeTest.h"

namespace orvanta {

class EnergyTest : public RuntimeTest {
protected:
    EnergyTest() : RuntimeTest(RegisterEnergyTypes) {}
};

}
