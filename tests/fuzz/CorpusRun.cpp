#include "FuzzTarget.h"

#include <QDirIterator>
#include <QFile>
#include <QTextStream>

// Feeds every file under the folders given to the fuzz target, as a test that the corpus still passes.
int main(int argc, char *argv[])
{
    QTextStream out(stdout);
    int inputs = 0;
    for (int index = 1; index < argc; ++index) {
        QDirIterator files(QString::fromLocal8Bit(argv[index]), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) {
                out << "Cannot read " << file.fileName() << Qt::endl;
                return 1;
            }
            const QByteArray input = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
            ++inputs;
        }
    }
    out << inputs << " inputs passed" << Qt::endl;
    return inputs > 0 ? 0 : 1;
}
