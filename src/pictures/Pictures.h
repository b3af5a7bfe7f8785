#pragma once

#include <QImage>

// From the bytes of a picture file to what is shown or uploaded. Both are slow, and safe on any thread.
namespace pictures {

// Whether the bytes begin like a picture that can be decoded. Quick.
bool looksLikePicture(const QByteArray &bytes);

// Whether the file carries EXIF metadata, in a JPEG, PNG or WebP file or as a TIFF file's own directory. Quick.
bool hasExif(const QByteArray &bytes);

// The upright picture, made smaller where it is larger than the bounds. Null when the bytes are no picture.
QImage decodeToFit(const QByteArray &bytes, QSize bounds);

// A JPEG of the upright picture that fills 1280 x 920, or 920 x 1280 for a portrait. Empty when the bytes are no
// picture.
QByteArray encodeForUpload(const QByteArray &bytes);

} // namespace pictures
