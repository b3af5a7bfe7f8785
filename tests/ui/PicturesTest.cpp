/*
 * Checks the pictures packed into the program's resources: that they exist, show something, and
 * have the sizes their names promise. A picture that is missing loads as a null image without an
 * error, so each test is arranged to fail on one. No window is needed, as the images are only
 * decoded and compared.
 */
#include <QImageReader>
#include <QTest>

namespace {

// The name comes without folder and ending, but with any density or state that is part of it.
QImage packaged(const QString &name)
{
    return QImage(":/assets/" + name + ".png");
}

// One pixel that differs from the top left one is enough. A null image has no pixels and a blank
// one no difference, so both give false.
bool hasArtwork(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
        }
    }
    return false;
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesComeInThreeDensities()
    {
        const QStringList pressable = QString("btnYes btnNo btnClose btnCancel btnSave btnContinue btnSelect contacts "
                                              "profile progress ps punchlist rfi schedule sub")
                                          .split(' ');
        QStringList names = QString("app_store google_play ic_Census ic_Edit_Record ic_Expense ic_PunchList "
                                    "ic_dropdown ic_hideLst_up ic_lst_favorites ic_lst_unfavorites ic_observation "
                                    "ic_photo ic_showlst_down ic_weather lbook logoicon mail map_point menuback "
                                    "menubar phone sync tarnwelllogo time_disabled ic_menu_close ic_menu_expenses "
                                    "ic_menu_favorites ic_menu_forgetme ic_menu_search ic_menu_settings")
                                .split(' ');
        for (const QString &name : pressable) {
            // Both states join the list, so the pressed picture is checked in all three densities
            // too. The comparison below also fails if both are missing, as two null images are
            // equal.
            names << name << name + "_push";
            QVERIFY2(packaged(name + "160") != packaged(name + "_push160"), qPrintable(name));
        }

        for (const QString &name : std::as_const(names)) {
            // The picture for 160 sets the size: 40 by 40 there means 60 by 60 at 240 and 80 by 80
            // at 320. An odd size is rounded, so 15 becomes 23 at 240.
            const QSize units = packaged(name + "160").size();
            for (const int density : {160, 240, 320}) {
                const QImage image = packaged(name + QString::number(density));
                // This has to come before the sizes are compared, since three missing pictures
                // would agree on 0 by 0.
                QVERIFY2(hasArtwork(image), qPrintable(name));
                QCOMPARE(image.size(), units * (density / 160.0));
            }
        }
    }

    void picturesForEveryDensityExist()
    {
        for (const char *name :
             {"TakePhoto", "appicon", "bg_add_progress", "bg_unadd_progress", "btnlogin", "btnlogin320",
              "btnlogin_push", "btnlogin_push320", "ico_leftArrowbutton", "ico_leftArrowbuttonpush", "ico_rightArrow",
              "ico_rightArrowbutton", "ico_rightArrowbuttonpush"})
            QVERIFY2(hasArtwork(packaged(name)), name);
        // These may be of a single colour, so they only have to load.
        for (const char *plain : {"border", "upseparatorline", "upseparatorline_white", "vchildsilverline"})
            QVERIFY2(!packaged(plain).isNull(), plain);
        // The size is part of the name, as in splash768x1024, and must be that of the picture.
        // Each shape comes upright and sideways.
        for (const QSize size : {QSize(768, 1024), {1024, 768}, {480, 810}, {720, 1280}, {810, 480}, {1280, 720}})
            QCOMPARE(packaged(QString("splash%1x%2").arg(size.width()).arg(size.height())).size(), size);
    }

    void busyAnimationMoves()
    {
        QImageReader reader(":/assets/loading45x40.gif");
        QCOMPARE(reader.size(), QSize(45, 40));
        // Each read() moves on to the next frame, so the two images are successive ones.
        const QImage first = reader.read();
        const QImage second = reader.read();
        QVERIFY(hasArtwork(first) && hasArtwork(second));
        QVERIFY(first != second);
        // For QImageReader, -1 means that the animation repeats for ever.
        QCOMPARE(reader.loopCount(), -1);
    }
};

QTEST_GUILESS_MAIN(PicturesTest)
#include "PicturesTest.moc"
