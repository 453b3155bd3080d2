#pragma once
// Marks a text of the core's tables for translation without bringing Qt into the core: lupdate finds
// the mark by its name, and the windows translate the text with QCoreApplication::translate under
// the same context. Outside Qt the mark is the text itself; the batch tool writes it as it stands.
#ifndef QT_TRANSLATE_NOOP
// The same definition as Qt's own, token for token, so that either may come first.
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
