#pragma once

#include <QString>

namespace testsupport {

// The text of a PDF file as pdftotext reads it (UTF-8), its pages separated by form feeds; a
// line saying that pdftotext failed where it did.
QString pdfText(const QString &path);

} // namespace testsupport
