#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_notify.h"
#include "kit/core/kit_persistent.h"
#include "kit/core/kit_types.h"

#include <QFont>
#include <QObject>
#include <QString>

// The font the kit's painters and settings hand around, with the graphics library's properties:
// Height in pixels (negative: the character height, as the forms give it), Size in points at 96
// pixels per inch, colour, style. ToQFont maps the family to one that is installed: "Tahoma"
// from the metric-compatible font Wine ships when present, else DejaVu Sans; "Arial" to
// Liberation Sans.
class KitFont : public QObject, public KitPersistent
{
    Q_OBJECT
    Q_PROPERTY(int Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(Kit::TFontPitch Pitch READ Pitch WRITE SetPitch)
    Q_PROPERTY(int Size READ Size WRITE SetSize STORED false)
    Q_PROPERTY(Kit::TFontStyles Style READ Style WRITE SetStyle)

public:
    static constexpr int kPixelsPerInch = 96;

    explicit KitFont(QObject* owner = nullptr);

    TKitNotifyEvent OnChange;

    int Charset() const { return m_charset; }
    void SetCharset(int charset);
    KitColor Color() const { return m_color; }
    void SetColor(KitColor color);
    int Height() const { return m_height; }
    void SetHeight(int height);
    QString Name() const { return m_name; }
    void SetName(const QString& name);
    Kit::TFontPitch Pitch() const { return m_pitch; }
    void SetPitch(Kit::TFontPitch pitch);
    int Size() const;
    void SetSize(int points);
    Kit::TFontStyles Style() const { return m_style; }
    void SetStyle(Kit::TFontStyles style);

    QFont ToQFont() const;
    // The installed family that stands for a design family name.
    static QString ResolveFamily(const QString& name);

    void Assign(const QObject* source) override;

private:
    void Changed();

    int m_charset = 1;                                    // DEFAULT_CHARSET
    KitColor m_color = static_cast<KitColor>(0xFF000008); // clWindowText
    int m_height = -11;
    QString m_name = QStringLiteral("Tahoma");
    Kit::TFontPitch m_pitch = Kit::fpDefault;
    Kit::TFontStyles m_style;
};
