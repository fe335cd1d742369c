// The command line on its own: linked with its library and Qt Core only, so
// that the build fails once it comes to need the windows' code.
#include "app/commandline.h"
#include "app/historylocation.h"
#include "history/games.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    const QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << CommandLine::versionText(loto6::historyFileInUse("loto.dat", loto6::loto6Game()))
        << '\n';
    return 0;
}
