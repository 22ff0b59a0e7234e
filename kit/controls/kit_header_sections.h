#pragma once

#include "kit/core/kit_collection.h"
#include "kit/core/kit_enums.h"

#include <QString>

// One column of a header: its text, width in pixels, text alignment, image and limits.
class THeaderSection : public KitCollectionItem
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(Kit::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(int MinWidth READ MinWidth WRITE SetMinWidth)
    Q_PROPERTY(int MaxWidth READ MaxWidth WRITE SetMaxWidth)
    Q_PROPERTY(bool AllowClick READ AllowClick WRITE SetAllowClick)
    Q_PROPERTY(Kit::THeaderSectionStyle Style READ Style WRITE SetStyle)

public:
    Q_INVOKABLE explicit THeaderSection(KitCollection* collection = nullptr);

    QString Text() const { return m_text; }
    void SetText(const QString& text);
    int Width() const { return m_width; }
    // Kept within MinWidth and MaxWidth.
    void SetWidth(int width);
    Kit::TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Kit::TAlignment alignment);
    int ImageIndex() const { return m_image_index; }
    void SetImageIndex(int index);
    int MinWidth() const { return m_min_width; }
    void SetMinWidth(int width);
    int MaxWidth() const { return m_max_width; }
    void SetMaxWidth(int width);
    bool AllowClick() const { return m_allow_click; }
    void SetAllowClick(bool allow) { m_allow_click = allow; }
    Kit::THeaderSectionStyle Style() const { return m_style; }
    void SetStyle(Kit::THeaderSectionStyle style);

    // The left edge: the sum of the widths before it.
    int Left() const;
    int Right() const { return Left() + m_width; }

    QString DisplayName() const override { return m_text; }
    void Assign(const QObject* source) override;

private:
    QString m_text;
    int m_width = 50;
    Kit::TAlignment m_alignment = Kit::taLeftJustify;
    int m_image_index = -1;
    int m_min_width = 0;
    int m_max_width = 10000;
    bool m_allow_click = true;
    Kit::THeaderSectionStyle m_style = Kit::hsText;
};

// The sections of a header, in their order.
class THeaderSections : public KitCollection
{
    Q_OBJECT

public:
    explicit THeaderSections(QObject* owner);

    THeaderSection* Items(int index) const;
    THeaderSection* Add();
    // Adds a section with text and width (alignment left).
    THeaderSection* Add(const QString& text, int width,
                        Kit::TAlignment alignment = Kit::taLeftJustify);
};
