#include "backoffice/BackOffice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

void printSignIns(QTextStream &out, const demo::Company &company)
{
    for (const demo::Record &user : company.users) {
        if (!user["Note"].isEmpty()) {
            out << "user " << user["UserName"].leftJustified(6) << "  password " << user["Password"] << "  company "
                << company.login.leftJustified(9) << "  " << user["Note"] << '\n';
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);

    const QCommandLineOption portOption("port", "The port to listen on; any free one by default.", "port", "0");
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for Tarnwell's back office. It forgets everything when it ends.");
    parser.addHelpOption();
    parser.addOption(portOption);
    parser.process(application);

    bool isPort = false;
    const quint16 port = parser.value(portOption).toUShort(&isPort);
    demo::BackOffice office;
    if (!isPort || !office.listen(port)) {
        QTextStream(stderr) << "Cannot listen on port " << parser.value(portOption) << ": "
                            << (isPort ? office.errorString() : "That is not a port") << Qt::endl;
        return EXIT_FAILURE;
    }

    // Scripts read the first line.
    QTextStream out(stdout);
    out << office.address().toString() << '\n';
    for (const char *login : {"ridgeline", "harbor"})
        printSignIns(out, office.company(login));
    out.flush();

    return QCoreApplication::exec();
}
