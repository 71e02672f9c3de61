#pragma once

#include "conversion_result.h"

#include <QByteArray>
#include <QString>

namespace vireth::conversion {

// The conversions' own texts, shared by the dialogs and VTConvert.
QString replaceTargetQuestion();
QString noCommandsMessage();
QString cannotWriteMessage(const QString &fileName);

// The text that tells the user why a conversion stopped; empty for csDone.
// `sourceName` is the source file's name, which csSourceMissing names.
QString statusMessage(TConversionStatus status, const QString &sourceName);

// A text for an exception message: the system code page.
QByteArray messageText(const QString &text);

} // namespace vireth::conversion
