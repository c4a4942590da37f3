#pragma once
// Pictures: app resources by path, and PNG bytes decoded into pictures that
// QML shows through the image provider "image://velmo/<id>".
#include "Picture.h"

#include <QHash>
#include <QImage>
#include <QQuickImageProvider>

class PictureStore {
public:
    // Decodes image bytes; a null picture when they are no picture.
    Picture fromBytes(const QByteArray &bytes);
    // A picture of an image decoded elsewhere (on a worker thread); null for a null image.
    Picture fromImage(const QImage &image);
    // An app resource by path without extension ("Flags/English" finds
    // :/resources/Flags/English.svg or .png); null when there is none.
    Picture resource(const QString &path) const;

    QImage image(const QString &id) const { return m_images.value(id); }

private:
    QHash<QString, QImage> m_images;
    quint64 m_next = 1;
};

class PictureProvider : public QQuickImageProvider {
public:
    explicit PictureProvider(PictureStore &store) : QQuickImageProvider(QQuickImageProvider::Image), m_store(store) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    PictureStore &m_store;
};
