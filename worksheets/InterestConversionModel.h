// The interest conversion sheet's model: a nominal annual rate compounded
// C/Y times a year (or continuously) and the effective annual rate it
// gives. The user gives one of the two rates; the other follows.
#pragma once

#include <cstdint>
#include <string>

#include "TvmRegisters.h"

namespace cambist {

class InterestConversionModel {
public:
    enum class Given : std::uint8_t { Nominal, Effective };

    void setNominal(double percent);
    void setEffective(double percent);
    // Above 0, or kContinuousCompounding; other values are not taken.
    bool setCompoundings(double perYear);

    Given given() const { return given_; }
    double nominal() const { return nominal_; }
    double effective() const { return effective_; }
    double compoundings() const { return compoundings_; }
    bool continuous() const { return compoundings_ == kContinuousCompounding; }
    // Whether both rates are numbers: a nominal rate at or below
    // -100 C/Y % has no effective rate.
    bool valid() const;
    // The keys Use types for each rate; empty when none could type it.
    std::string typedNominal() const;
    std::string typedEffective() const;

private:
    void update();
    Given given_ = Given::Nominal;
    double nominal_ = 0;
    double effective_ = 0;
    double compoundings_ = 12;
};

}  // namespace cambist
