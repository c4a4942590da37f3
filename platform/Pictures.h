#pragma once
// Pictures: app resources by path, and image bytes served to QML through the
// image provider "image://velmo/<id>". The store keeps pictures as their
// encoded bytes (a PNG icon is a few kB, decoded it is 256 kB) and decodes one
// only when an Image shows it, at the size that Image asks for.
#include "Picture.h"

#include <QHash>
#include <QImage>
#include <QQuickImageProvider>

class PictureStore {
public:
    // Image bytes, checked by decoding them once; a null picture when they are no picture.
    Picture fromBytes(const QByteArray &bytes);
    // Image bytes already known to decode (checked on a worker thread), of that pixel size.
    Picture fromEncoded(const QByteArray &bytes, QSize size);
    // An app resource by path without extension ("Flags/English" finds
    // :/resources/Flags/English.svg or .png); null when there is none.
    Picture resource(const QString &path) const;

    // The picture decoded, as large as it fits into `within` (its own size
    // when `within` is not valid); a null image for an unknown id. `ownSize`
    // gets the picture's own pixel size.
    QImage image(const QString &id, QSize within = {}, QSize *ownSize = nullptr) const;

private:
    QHash<QString, QByteArray> m_encoded;
    quint64 m_next = 1;
};

class PictureProvider : public QQuickImageProvider {
public:
    explicit PictureProvider(PictureStore &store) : QQuickImageProvider(QQuickImageProvider::Image), m_store(store) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    PictureStore &m_store;
};
