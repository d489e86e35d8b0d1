#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vortalux Editor"));
    QMessageBox::information(nullptr, QStringLiteral("Vortalux Editor"),
                             QStringLiteral("The program record, its codec and the parameter tables are built.\n"
                                            "The editor window is not built yet."));
    return 0;
}
