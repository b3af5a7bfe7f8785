/*
 * Opens a bare window and logs a line at its first frame; the benchmark in ScreenFigures.cpp
 * starts a program and waits for this very text, so both must agree.
 */
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    const QGuiApplication gui(argc, argv);
    QQuickStyle::setStyle("Basic");
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick.Controls.Basic; ApplicationWindow { width: 480; height: 800; visible: true }");
    QObject::connect(
        qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)), &QQuickWindow::frameSwapped, &gui,
        [] { qInfo("The first screen is shown"); }, Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
