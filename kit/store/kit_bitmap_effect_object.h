#pragma once

#include "kit/core/kit_object.h"
#include "kit/core/kit_types.h"
#include "kit/store/kit_alpha_object.h"

#include <memory>

class KitBitmap;

// How a kit control post-processes a bitmap before it shows it: flips, grey scale, inversion,
// brightness and an alpha fill, always in that order, over the whole bitmap. With Buffered the
// result is kept and drawn again unchanged until any setting changes.
class TKitBitmapEffectObject : public TKitObject
{
    Q_OBJECT
    Q_PROPERTY(TKitAlphaObject* AlphaBlend READ AlphaBlend WRITE SetAlphaBlend)
    Q_PROPERTY(bool FlipVertical READ FlipVertical WRITE SetFlipVertical)
    Q_PROPERTY(bool FlipHorizontal READ FlipHorizontal WRITE SetFlipHorizontal)
    Q_PROPERTY(bool GrayScale READ GrayScale WRITE SetGrayScale)
    Q_PROPERTY(bool Invert READ Invert WRITE SetInvert)
    Q_PROPERTY(bool Buffered READ Buffered WRITE SetBuffered)
    Q_PROPERTY(int Brightness READ Brightness WRITE SetBrightness)

public:
    // The flags SetFlag addresses.
    enum Flag
    {
        kFlipVertical = 0,
        kFlipHorizontal = 1,
        kGrayScale = 2,
        kInvert = 3,
        kBuffered = 4,
        kMonochrome = 5,
    };

    Q_INVOKABLE explicit TKitBitmapEffectObject(QObject* owner = nullptr);
    ~TKitBitmapEffectObject() override;

    TKitAlphaObject* AlphaBlend() const { return m_alpha; }
    // Assigns alpha into the owned alpha object.
    void SetAlphaBlend(TKitAlphaObject* alpha);
    bool FlipVertical() const { return m_flags[kFlipVertical]; }
    void SetFlipVertical(bool value) { SetFlag(kFlipVertical, value); }
    bool FlipHorizontal() const { return m_flags[kFlipHorizontal]; }
    void SetFlipHorizontal(bool value) { SetFlag(kFlipHorizontal, value); }
    bool GrayScale() const { return m_flags[kGrayScale]; }
    void SetGrayScale(bool value) { SetFlag(kGrayScale, value); }
    bool Invert() const { return m_flags[kInvert]; }
    void SetInvert(bool value) { SetFlag(kInvert, value); }
    bool Buffered() const { return m_flags[kBuffered]; }
    void SetBuffered(bool value) { SetFlag(kBuffered, value); }
    // Not published: white pixels stay white, every other pixel turns black, and the bitmap
    // becomes a 1-bit one.
    bool Monochrome() const { return m_flags[kMonochrome]; }
    void SetMonochrome(bool value) { SetFlag(kMonochrome, value); }
    int Brightness() const { return m_brightness; }
    // -255..255; values beyond are brought to the nearer end.
    void SetBrightness(int brightness);

    // index 0-5 as Flag. A new value clears the kept result and announces the change; Buffered
    // makes or frees the buffer. Other indexes do nothing.
    void SetFlag(int index, bool value);
    // Whether a result is kept (true only between a buffered drawing and the next change).
    bool Prepared() const { return m_prepared; }
    const KitBitmap* Buffer() const { return m_buffer.get(); }

    // Any flip, grey scale, inversion, an active alpha object or a brightness other than 0.
    bool HasEffects() const;
    // The active effects "{alpha,FV,FH,GS,INV,B}" in this order, or "{Disabled}".
    QString SummaryText() const override;

    // Changes bitmap in place. Flips, grey scale, inversion and brightness work on 24- and 32-bit
    // bitmaps (others stay as they are); the alpha fill makes the bitmap 24 bits per pixel.
    void ApplyTo(KitBitmap& bitmap);
    // Copies source_rect of source into target at (0, 0), stretched to target_rect's size, and
    // applies the effects there (monochrome excepted).
    void DrawToCanvas(const KitBitmap& source, const KitRect& target_rect,
                      const KitRect& source_rect, KitBitmap& target);

    // From another effect object: flips, grey scale, inversion, brightness, Buffered and the alpha
    // object, announced once.
    void Assign(const QObject* source) override;
    // Every change, the alpha object's included, drops the kept result.
    void Change() override;

private:
    // Keeps bitmap as the result: the buffer takes its size, format and pixels.
    void Prepare(const KitBitmap& bitmap);
    // Draws the kept result onto bitmap at (0, 0).
    void DrawBuffer(KitBitmap& bitmap) const;

    TKitAlphaObject* m_alpha;
    bool m_prepared = false;
    bool m_flags[6] = {};
    std::unique_ptr<KitBitmap> m_buffer;
    int m_brightness = 0;
};
