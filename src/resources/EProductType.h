#pragma once

namespace orvanta {

/// The product chapters. Content files name products by these names, letter for letter.
enum class EProductType {
    None = 0,
    Module = 1,
    EnergyManager = 2,
    BatteryMain = 3,
    Additional = 4,
    Varozi60VOvoru = 10,
    Virazi36ZUzozo = 11,
    Vuzozo60V = 12,
    Pradle60MStyle = 13,
    Veruzu60VIruri = 14,
    Zodoze60R = 15,
    Ravazu60REvodi = 16,
    Halvik = 20,
    Brusk = 21,
    Tessin = 22,
    BatteryBase = 30,
    BatteryMiddlePack = 31,
    RAVeroziz = 40,
    EnergyMeter = 41,
    DigitalExtension = 42,
    ACSensorMorrow = 43,
    Carport = 50,
    Company = 60,
};

}
