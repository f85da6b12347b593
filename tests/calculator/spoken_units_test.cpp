/*
 * Checks SpokenUnits: "/" reads as "per", "*" as "times", powers 2 and 3 as "squared" and "cubed",
 * other powers as "to the power", a 1.0 numerator as nothing, and {NULL} or empty as silence.
 */
#include "calculator/model/spoken_units.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

TEST(SpokenUnits, SaysTheUnitsAsWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"{M/(SEC)}", "M per SEC"},
        {"{KG*M^2/(SEC^2)}", "KG times M squared per SEC squared"},
        {"{JOULE/(GMOL*TDEGK)}", "JOULE per GMOL per TDEGK"},
        {"{1.0/(SEC)}", "per SEC"},
        {"{M^3}", "M cubed"},
        {"{M^0.5*KG^-1}", "M to the power 0.5 times KG to the power -1"},
        {"{NULL}", ""},
        {"", ""},
    };
    for (const auto& [text, spoken] : cases) {
        EXPECT_EQ(SpokenUnits(text), spoken) << text;
    }
}

} // namespace
} // namespace tarvik
