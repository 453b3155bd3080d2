// The core's texts that a person reads, marked there with QT_TRANSLATE_NOOP(context, ...), in the
// reader's language: the windows translate them with the context they were marked with.
#pragma once

#include <QString>
#include <string_view>

namespace gear::ui {

// A text of accuracy/ (tolerances, the proposal's reasons, the data table's rows).
QString accuracyText(std::string_view text);

}  // namespace gear::ui
