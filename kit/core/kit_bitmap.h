#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_notify.h"
#include "kit/core/kit_persistent.h"
#include "kit/core/kit_types.h"

#include <QImage>
#include <QObject>

// The bitmap the kit's painters, effects and image lists hand around: a QImage whose memory
// layout follows the pixel format (pf24bit rows are blue, green, red; pf32bit adds the fourth
// byte and keeps it; pfDevice ignores it), plus the graphics library's transparency settings.
// Draw on it with a QPainter over Image(), then call Changed().
class KitBitmap : public QObject, public KitPersistent
{
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(Kit::TPixelFormat PixelFormat READ PixelFormat WRITE SetPixelFormat)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(int TransparentColor READ TransparentColor WRITE SetTransparentColor)
    Q_PROPERTY(bool Empty READ Empty STORED false)

public:
    explicit KitBitmap(QObject* owner = nullptr);

    TKitNotifyEvent OnChange;

    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    // New pixels are black (zero bytes); pixels inside both sizes are kept.
    void SetSize(int width, int height);
    bool Empty() const { return m_image.isNull(); }

    Kit::TPixelFormat PixelFormat() const { return m_format; }
    void SetPixelFormat(Kit::TPixelFormat format);

    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);
    // kitClDefault: the colour of the bottom-left pixel, as the graphics library takes it.
    KitColor TransparentColor() const;
    void SetTransparentColor(KitColor color);

    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }
    // Takes the picture over, converted to the bitmap's pixel format.
    void SetImage(const QImage& image);
    void Clear();

    // Announces a change of the picture made through Image().
    void Changed();

    void Assign(const QObject* source) override;

    static QImage::Format QtFormat(Kit::TPixelFormat format);

private:
    QImage m_image;
    Kit::TPixelFormat m_format = Kit::pfDevice;
    bool m_transparent = false;
    KitColor m_transparent_color = kitClDefault;
};
