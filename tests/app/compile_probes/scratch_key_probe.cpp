// Compiled by the build's tests, not linked: with PROBE 0 values are stored
// and read under named keys; each other PROBE is a key that is not named in
// scratch_key, or a read as another type, which must not compile.
#include "app/shell/scratch/cls_tmp_data.h"

void probe(clsTMPData& CTMP) {
#if PROBE == 0
    CTMP.SetDataSingle(scratch_key::kCompanyRow, std::int16_t{3});
    const std::int16_t row = CTMP.GetDataSingle(scratch_key::kCompanyRow);
    CTMP.SetDataSingle(scratch_key::kTurnEndLog, std::to_string(row));
#elif PROBE == 1
    // A bare number is no key.
    CTMP.SetDataSingle(4, std::int16_t{3});
#elif PROBE == 2
    // Nor is a key numbered outside scratch_key.
    CTMP.SetDataSingle(ScratchKey<std::string>{35}, "x");
#elif PROBE == 3
    // A number key does not read as text.
    const std::string row = CTMP.GetDataSingle(scratch_key::kCompanyRow);
#elif PROBE == 4
    // There is one turn-end log.
    CTMP.SetDataSingle(ScratchLogKey{}, "x");
#endif
}
