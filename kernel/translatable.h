#pragma once
// Marks a text of the core's tables for translation without bringing Qt into the core: lupdate finds
// the mark by its name, and the windows translate the text with QCoreApplication::translate under
// the same context. Outside Qt the mark is the text itself; the batch tool writes it as it stands.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
