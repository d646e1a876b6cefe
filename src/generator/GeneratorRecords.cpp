/*
 * Turns the digit-set lookup's result into the generator's status: 0 when found, 1 when not.
 */
#include "generator/GeneratorRecords.h"

#include "solver/DeductionCore.h"

namespace KakuroCreate {

void GetNumberData(std::int32_t length, std::int32_t total, TPuzzleInfo info,
                   std::array<std::int32_t, 10>& digits, std::int32_t& status) {
    status = 0;
    if (!Deduction::LookupDigitSet(length, total, info.ZerosAllowed, digits)) status = 1;
}

}  // namespace KakuroCreate
