/*
 * Holds a fixed table of page paths and tells whether a given page is one of them. Both functions
 * read the same table: one hands out a view of it, the other searches it. The match is exact and
 * the table constant, so no set-up or order of calls is needed.
 */
#include "shell/tracking/TrackingWhitelist.h"

#include <algorithm>

namespace orvanta {

namespace {

// An entry admits just itself, neither its parents nor its children: "/main/recycle" is listed,
// while "/main" alone and "/main/recycle/x" are refused. A new page therefore needs a line of its
// own at every depth. Do not infer entries from a pattern: under halvik/additional, raveroziz has
// a datasheet page and energymeter has none. The order of the lines has no effect on the result,
// and the blank lines merely part the sections.
constexpr std::string_view kAllowedPaths[] = {
    "/start/main",

    "/main/module",
    "/main/module/veruzu60viruri",
    "/main/module/veruzu60viruri/c_tier2_datasheet",
    "/main/module/zodoze60r",
    "/main/module/zodoze60r/c_tier2_datasheet",
    "/main/module/virazi36zuzozo",
    "/main/module/virazi36zuzozo/c_tier2_datasheet",
    "/main/module/pradle60mstyle",
    "/main/module/pradle60mstyle/c_tier2_datasheet",
    "/main/module/c_tier1_module_arg1",
    "/main/module/c_tier1_module_arg2",
    "/main/module/c_tier1_module_arg3",
    "/main/module/c_tier1_module_arg4",
    "/main/module/c_tier1_module_arg5",
    "/main/module/c_tier1_module_arg6",
    "/main/module/c_tier1_module_arg7",
    "/main/module/c_tier1_module_arg8",
    "/main/module/c_tier1_module_arg9",
    "/main/module/c_tier1_gallery",

    "/main/batterymain",
    "/main/batterymain/batterybase",
    "/main/batterymain/batterymiddlepack",
    "/main/batterymain/c_tier1_batterymain_arg1",
    "/main/batterymain/c_tier1_batterymain_arg2",
    "/main/batterymain/c_tier1_batterymain_arg3",
    "/main/batterymain/c_tier1_batterymain_arg4",
    "/main/batterymain/c_tier1_batterymain_arg5",
    "/main/batterymain/batteryconfigurator",
    "/main/batterymain/c_tier1_gallery",

    "/main/energymanager",
    "/main/energymanager/halvik",
    "/main/energymanager/halvik/c_tier2_datasheet",
    "/main/energymanager/halvik/additional",
    "/main/energymanager/halvik/additional/raveroziz",
    "/main/energymanager/halvik/additional/raveroziz/c_tier2_datasheet",
    "/main/energymanager/halvik/additional/acsensormorrow",
    "/main/energymanager/halvik/additional/acsensormorrow/c_tier2_datasheet",
    "/main/energymanager/halvik/additional/energymeter",
    "/main/energymanager/halvik/additional/digitalextension",
    "/main/energymanager/brusk",
    "/main/energymanager/brusk/c_tier2_datasheet",
    "/main/energymanager/brusk/additional",
    "/main/energymanager/brusk/additional/raveroziz",
    "/main/energymanager/brusk/additional/raveroziz/c_tier2_datasheet",
    "/main/energymanager/brusk/additional/acsensormorrow",
    "/main/energymanager/brusk/additional/acsensormorrow/c_tier2_datasheet",
    "/main/energymanager/brusk/additional/energymeter",
    "/main/energymanager/brusk/additional/digitalextension",
    "/main/energymanager/tessin",
    "/main/energymanager/tessin/btndemo",
    "/main/energymanager/tessin/c_tier2_datasheet",
    "/main/energymanager/c_tier1_energymanager_arg1",
    "/main/energymanager/c_tier1_energymanager_arg2",
    "/main/energymanager/c_tier1_energymanager_arg3",
    "/main/energymanager/c_tier1_energymanager_arg4",
    "/main/energymanager/c_tier1_energymanager_arg5",
    "/main/energymanager/c_tier1_energymanager_arg6",
    "/main/energymanager/c_tier1_energymanager_arg7",
    "/main/energymanager/c_tier1_energymanager_arg8",
    "/main/energymanager/c_tier1_energymanager_arg9",
    "/main/energymanager/c_tier1_gallery",

    "/main/company",
    "/main/company/c_tier1_company_arg1",
    "/main/company/c_tier1_company_arg2",
    "/main/company/c_tier1_company_arg3",
    "/main/company/c_tier1_company_arg4",
    "/main/company/c_tier1_company_arg5",
    "/main/company/c_tier1_company_arg6",
    "/main/company/c_tier1_company_arg7",
    "/main/company/c_tier1_company_arg8",
    "/main/company/c_tier1_company_arg9",

    "/main/carport",
    "/main/carport/c_tier1_carport_arg1",
    "/main/carport/virazi36zuzozo",
    "/main/carport/virazi36zuzozo/c_tier2_datasheet",
    "/main/carport/c_tier1_carport_arg3",
    "/main/carport/c_tier1_carport_arg4",
    "/main/carport/c_tier1_carport_arg5",
    "/main/carport/c_tier1_carport_arg6",
    "/main/carport/c_tier1_carport_arg7",
    "/main/carport/c_tier1_carport_arg8",
    "/main/carport/c_tier1_carport_arg9",
    "/main/carport/c_tier1_gallery",

    "/main/twentyfourhour",
    "/main/recycle",
    "/main/protection",
};

}

// The span points straight at the table, which has static storage, so a caller may keep it for as
// long as the program runs. Nothing is copied, and the elements are const.
std::span<const std::string_view> TrackingWhitelist::AllowedPaths() {
    return kAllowedPaths;
}

// Compares whole strings, with case and slashes counting: "/main/company" passes, while
// "/Main/company" and "/main/company/" do not. An empty page gives false because no entry is
// empty. The count runs through the whole table even after a match, and testing for more than 0
// means that an entry listed twice would do no harm.
bool TrackingWhitelist::Allows(std::string_view page) {
    return std::ranges::count(kAllowedPaths, page) > 0;
}

}
