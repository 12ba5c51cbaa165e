// Opens one PDF file the way the viewer will and says whether it loads: "pages <count>" on standard
// output and exit code 0, or exit code 1. The viewer runs it as a child process before it opens a file
// itself, so that a file the renderer never finishes loading (a page tree that contains itself) stops
// only this process, which the viewer ends after its time-out.
#include <QCoreApplication>
#include <QPdfDocument>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 1;
    QPdfDocument document;
    if (document.load(arguments.at(1)) != QPdfDocument::Error::None || document.pageCount() <= 0)
        return 1;
    std::printf("pages %d\n", document.pageCount());
    return 0;
}
