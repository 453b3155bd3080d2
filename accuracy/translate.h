// The core's texts that a person reads are marked for lupdate where they stand; the windows
// translate them with the context they are marked with. The core itself has no Qt: the mark is
// the text itself.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
