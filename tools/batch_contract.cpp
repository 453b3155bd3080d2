/*
 * Builds the contract's lists of answer fields and verdict names at run time from the tables of
 * checks/ and pair/, so an entry added there turns up here without a second list to keep. For a
 * sheet's checks a visitor is walked over an empty result and notes what it is handed; the pair's
 * lists are copied from plain tables. Each list keeps the order of its source, which is the order
 * a reader of the help sees.
 */
#include "tools/batch_contract.h"

#include "checks/check_fields.h"
#include "kernel/version.h"
#include "pair/pair_fields.h"

namespace gear::batch {
namespace {

// Takes each field's name, kind and meaning; the values are those of an empty sheet and unused.
struct Collect {
    // The entries hold views, not copies, so the names and meanings must outlive the vector, as
    // string literals do.
    std::vector<CheckField>& fields;
    void number(std::string_view name, const checks::Length&, std::string_view meaning)
    {
        fields.push_back({name, "number", meaning});
    }
    void verdict(std::string_view name, checks::Verdict, std::string_view meaning)
    {
        fields.push_back({name, "verdict", meaning});
    }
    void flag(std::string_view name, bool, std::string_view meaning) { fields.push_back({name, "flag", meaning}); }
};

template <class Checks>
std::vector<CheckField> fieldsOf()
{
    std::vector<CheckField> fields;
    Collect collect{fields};
    checks::forEachField(Checks{}, collect);
    return fields;
}

}  // namespace

std::vector<CheckField> externalCheckFields() { return fieldsOf<checks::ExternalChecks>(); }
std::vector<CheckField> internalCheckFields() { return fieldsOf<checks::InternalChecks>(); }

std::vector<std::string_view> verdictNames()
{
    std::vector<std::string_view> names;
    for (const checks::VerdictEntry& entry : checks::verdictTable) names.push_back(entry.name);
    return names;
}

std::vector<CheckField> pairAnswerFields()
{
    std::vector<CheckField> fields;
    for (const pair::PairField& field : pair::pairFields)
        fields.push_back({field.name, field.number ? "number" : "verdict", field.meaning});
    return fields;
}

std::vector<std::string_view> pairVerdictNames()
{
    std::vector<std::string_view> names;
    // Entries without a name are left out, so the list can be shorter than the table.
    for (const pair::PairVerdictText& verdict : pair::pairVerdicts)
        if (!verdict.name.empty()) names.push_back(verdict.name);
    return names;
}

std::string_view version() { return projectVersion; }

}  // namespace gear::batch
