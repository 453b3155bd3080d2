/*
 * Translates the core's texts when they are asked for, one function per context; a text without a
 * translation comes back as it was passed in.
 */
#include "ui/common/core_texts.h"

#include <QCoreApplication>
#include <string>

namespace gear::ui {
namespace {
QString translated(const char* context, std::string_view text)
{
    if (text.empty()) return {};
    // A string_view need not end in a null character, which translate() relies on, so the text is
    // copied first.
    const std::string source(text);
    return QCoreApplication::translate(context, source.c_str());
}
}  // namespace

QString sheetText(std::string_view text) { return translated("sheet", text); }
QString sheetRowText(std::string_view text) { return translated("sheet row", text); }

QString accuracyText(std::string_view text) { return translated("accuracy", text); }
QString checksText(std::string_view text) { return translated("checks", text); }
QString pairText(std::string_view text) { return translated("pair", text); }
QString jobText(std::string_view text) { return translated("gear::job", text); }

}  // namespace gear::ui
