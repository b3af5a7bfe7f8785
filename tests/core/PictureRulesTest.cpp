/*
 * Checks how pictures are scaled, cut, turned by their EXIF orientation, encoded for upload and
 * searched for EXIF data. The inputs are built in memory, and the tests look at sizes and a few
 * telling pixels instead of comparing whole images. The upload test joins the single rules: it
 * starts from an encoded sample and follows it through decoding, turning and scaling.
 */
#include "pictures/ExifUtils.h"
#include "pictures/ImageResizer.h"
#include "pictures/Pictures.h"
#include "pictures/ResizeMath.h"
#include "support/SamplePictures.h"

#include <QBuffer>
#include <QTest>

class PictureRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void scale_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("enlarge");
        QTest::addColumn<QSizeF>("factors");

        // Going from 400x100 to 200x200 the axes ask for factors 0.5 and 2. Pan and scan takes the
        // larger for both, letterbox the smaller, and raw keeps each. Without enlarging, the 2 is
        // held down to 1 while the 0.5 stays.
        QTest::newRow("pan and scan") << "panAndScan" << true << QSizeF(2, 2);
        QTest::newRow("letterbox") << "letterbox" << true << QSizeF(0.5, 0.5);
        QTest::newRow("anything else is raw") << "other" << true << QSizeF(0.5, 2);
        QTest::newRow("no enlarging, each axis by itself") << "raw" << false << QSizeF(0.5, 1);
    }

    void scale()
    {
        QFETCH(QString, method);
        QFETCH(bool, enlarge);
        QTEST(ResizeMath::scale({400, 100}, {200, 200}, method, enlarge), "factors");
    }

    void thePictureIsCentred()
    {
        // Pan and scan scales by 230/144, about 1.6, so the 320 target columns show some 200
        // source columns, about 380 to 580 when centred. The green band from 370 to 589 covers
        // them with a small margin, and a cut that is off centre brings red into a corner.
        QImage bands(960, 144, QImage::Format_RGB32);
        for (int x = 0; x < bands.width(); ++x) {
            for (int y = 0; y < bands.height(); ++y)
                bands.setPixelColor(x, y, x >= 370 && x < 590 ? Qt::green : Qt::red);
        }
        const QImage cut = ImageResizer::bilinearIterative(bands, 320, 230, ResizeMath::METHOD_PAN_AND_SCAN);
        QCOMPARE(cut.size(), QSize(320, 230));
        QCOMPARE(cut.pixelColor(0, 0), Qt::green);
        QCOMPARE(cut.pixelColor(319, 229), Qt::green);

        // Letterbox scales by 320/960, which makes the picture 48 rows high and leaves (230 - 48)
        // / 2 = 91 rows above it. It fills rows 91 to 138, so rows 90 and 139 must be transparent.
        const QImage boxed = ImageResizer::bilinear(bands, 320, 230, ResizeMath::METHOD_LETTERBOX);
        QCOMPARE(boxed.pixelColor(0, 90).alpha(), 0);
        QCOMPARE(boxed.pixelColor(0, 92), Qt::red);
        QCOMPARE(boxed.pixelColor(0, 139).alpha(), 0);
    }

    void turning_data()
    {
        QTest::addColumn<int>("orientation");
        // The pixel of the stored 4x3 picture that must be at the top left after turning.
        // Orientation 6, for example, is a quarter turn clockwise, which brings the bottom left
        // pixel (0, 2) there.
        QTest::addColumn<QPoint>("endsTopLeft");

        QTest::newRow("6") << 6 << QPoint(0, 2);
        QTest::newRow("8") << 8 << QPoint(3, 0);
        QTest::newRow("3") << 3 << QPoint(3, 2);
        QTest::newRow("mirrored") << 5 << QPoint(0, 0);
    }

    void turning()
    {
        QFETCH(int, orientation);
        QFETCH(QPoint, endsTopLeft);
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::black);
        picture.setPixelColor(endsTopLeft, Qt::white);
        QCOMPARE(ExifUtils::getEyeOrientedBitmap(picture, orientation).pixelColor(0, 0), Qt::white);
    }

    void upload_data()
    {
        // The size as the viewer sees it, not as stored, so the portrait stored on its side still
        // expects 920x1280. Small pictures are enlarged, and a square is treated as landscape.
        QTest::addColumn<QSize>("upright");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");

        QTest::newRow("large") << QSize(3000, 2250) << 1 << QSize(1280, 920);
        QTest::newRow("small, upside down") << QSize(640, 480) << 3 << QSize(1280, 920);
        QTest::newRow("square") << QSize(500, 500) << 6 << QSize(1280, 920);
        QTest::newRow("portrait") << QSize(750, 1000) << 1 << QSize(920, 1280);
        QTest::newRow("portrait, stored on its side") << QSize(2250, 3000) << 8 << QSize(920, 1280);
    }

    void upload()
    {
        QFETCH(QSize, upright);
        QFETCH(int, orientation);
        const QByteArray original = samplePicture(upright, orientation);
        const QImage uploaded = QImage::fromData(pictures::encodeForUpload(original), "JPEG");
        QTEST(uploaded.size(), "size");
        QVERIFY(isUpright(uploaded));

        const QImage shown = pictures::decodeToFit(original, {400, 200});
        // No sample is wider than twice its height, so the height is the side that limits the fit
        // to 400x200; 640x480, for example, becomes about 267x200.
        QCOMPARE(shown.height(), 200);
        QVERIFY(isUpright(shown));
    }

    void exif_data()
    {
        // The buffer need not be opened first, because Qt's image writer opens a closed device
        // itself.
        const auto encoded = [](const char *format) {
            QImage image(8, 6, QImage::Format_RGB32);
            image.fill(Qt::gray);
            QBuffer file;
            image.save(&file, format);
            return file.data();
        };
        const QByteArray tiffHeader = QByteArray::fromHex("4d4d002a00000008");
        QByteArray pngWithExif = encoded("PNG");
        const qsizetype afterHeader = 8 + 25; // The signature, and the header chunk with its framing.
        // A PNG chunk is its length, its type, the data and four checksum bytes, which are left at
        // zero here. PNG writes the length 8 with the high byte first, while the WebP chunks below
        // have the low byte first.
        const QByteArray exifChunk = QByteArray::fromHex("00000008") + "eXIf" + tiffHeader + QByteArray(4, '\0');
        pngWithExif.insert(afterHeader, exifChunk);
        const QByteArray webpChunks = QByteArray("VP8X") + QByteArray::fromHex("0a000000") + QByteArray(10, '\0')
                                      + "EXIF" + QByteArray::fromHex("08000000") + tiffHeader;
        const QByteArray webp = "RIFF" + QByteArray::fromHex("24000000") + "WEBP" + webpChunks;

        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("exif");
        QTest::newRow("a camera's JPEG") << samplePicture({64, 48}, 6) << true;
        QTest::newRow("a JPEG without") << encoded("JPEG") << false;
        QTest::newRow("a PNG without") << encoded("PNG") << false;
        QTest::newRow("a PNG with") << pngWithExif << true;
        QTest::newRow("a WebP with") << webp << true;
        QTest::newRow("a TIFF, its own directory") << tiffHeader + QByteArray(6, '\0') << true;
        // Four bytes end before any EXIF data, and the search must then answer false.
        QTest::newRow("a JPEG cut short") << samplePicture({64, 48}).left(4) << false;
        QTest::newRow("no picture") << QByteArray("<html>") << false;
    }

    void exif()
    {
        QFETCH(QByteArray, file);
        QTEST(pictures::hasExif(file), "exif");
    }

    void whatIsNoPictureGivesNothing()
    {
        // An empty array is the sign of failure, both for data that is no picture and for a JPEG
        // that breaks off after 100 bytes.
        QVERIFY(pictures::encodeForUpload("<html>").isEmpty());
        QVERIFY(pictures::encodeForUpload(samplePicture({64, 48}).left(100)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(PictureRulesTest)
#include "PictureRulesTest.moc"
