/*
 * Puts together a complete PDF of five objects as bytes, noting where each one starts for the
 * cross-reference table at the end.
 */
#include "backoffice/site/Pdf.h"

namespace demo {
namespace {

// Hex needs no escaping of brackets or backslashes: "Hi" becomes 4869. Characters outside Latin-1
// do not survive.
QByteArray shown(const QString &text)
{
    return '<' + text.toLatin1().toHex() + "> Tj\n";
}

} // namespace

QByteArray onePagePdf(const QString &title, const QStringList &lines)
{
    QByteArray content = "36 36 720 540 re S\nBT 72 510 Td /F1 24 Tf\n" + shown(title) + "/F1 14 Tf\n";
    for (const QString &line : lines)
        content += "0 -28 Td " + shown(line);
    content += "ET";

    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 792 612] >>",
        "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };

    const QByteArray entries = QByteArray::number(objects.size() + 1);
    QByteArray pdf = "%PDF-1.4\n";
    QByteArray index = "xref\n0 " + entries + "\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended, so the first is 0000000009, just
        // after the header line. An entry must be exactly 20 bytes long, hence the padding and the
        // space before the line break.
        index += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    return pdf + index + "trailer\n<< /Size " + entries + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(pdf.size()) + "\n%%EOF\n";
}

} // namespace demo
