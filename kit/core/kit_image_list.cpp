/*
 * Keeps an image list's cells as separate ARGB32 images with their transparency already applied,
 * and notifies the registered change links and OnChange after each change. Add, AddMasked and
 * Replace cut cells out of a strip through Cell, while GetImage, GetBitmap and Draw read them
 * back. BeginUpdate and EndUpdate hold Change back so that a batch of edits sends one
 * notification. A list and its links point at each other, and each side's destructor clears the
 * other's record.
 */
#include "kit/core/kit_image_list.h"

#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_color.h"
#include "kit/core/kit_exception.h"

#include <QPainter>

#include <algorithm>

KitImageChangeLink::~KitImageChangeLink()
{
    if (m_sender)
        m_sender->UnRegisterChanges(this);
}

KitImageList::KitImageList(QObject* owner) : QObject(owner) {}

KitImageList::~KitImageList()
{
    // Clears each link's pointer so that a link outliving the list never calls UnRegisterChanges
    // on it.
    for (KitImageChangeLink* link : m_links)
        link->m_sender = nullptr;
}

void KitImageList::Change()
{
    // Inside an update only the flag is set, and EndUpdate calls Change once when the outermost
    // update ends.
    if (m_update_count > 0)
    {
        m_changed = true;
        return;
    }
    m_changed = false;
    // A handler may unregister links: walk a copy.
    for (KitImageChangeLink* link : std::vector<KitImageChangeLink*>(m_links))
    {
        // A link unregistered by an earlier handler in this round is skipped, and a link
        // registered during the round waits for the next change.
        if (std::find(m_links.begin(), m_links.end(), link) != m_links.end() && link->OnChange)
            link->OnChange(this);
    }
    if (OnChange)
        OnChange(this);
}

void KitImageList::BeginUpdate()
{
    ++m_update_count;
}

void KitImageList::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate does nothing, so the count never goes below
    // zero.
    if (m_update_count > 0 && --m_update_count == 0 && m_changed)
        Change();
}

void KitImageList::SetWidth(int width)
{
    if (width == m_width || width <= 0)
        return;
    m_width = width;
    // Cells of the old size no longer fit, so every image is dropped; a non-positive size was
    // refused above.
    m_images.clear();
    Change();
}

void KitImageList::SetHeight(int height)
{
    if (height == m_height || height <= 0)
        return;
    m_height = height;
    m_images.clear();
    Change();
}

void KitImageList::SetBkColor(KitColor color)
{
    if (color == m_bk_color)
        return;
    m_bk_color = color;
    Change();
}

void KitImageList::SetMasked(bool masked)
{
    if (masked == m_masked)
        return;
    m_masked = masked;
    Change();
}

QImage KitImageList::Cell(const QImage& image, const QImage& mask, int column, bool use_mask,
                          KitColor mask_color) const
{
    // Converted to ARGB32 so that each pixel is one QRgb the loop below can rewrite in place.
    QImage cell =
        image.copy(column * m_width, 0, m_width, m_height).convertToFormat(QImage::Format_ARGB32);
    const QImage mask_cell = mask.isNull() ? QImage()
                                           : mask.copy(column * m_width, 0, m_width, m_height)
                                                 .convertToFormat(QImage::Format_RGB32);
    const QRgb key = KitColorToRgb(mask_color) & 0xFFFFFF;
    for (int y = 0; y < cell.height(); ++y)
    {
        auto* row = reinterpret_cast<QRgb*>(cell.scanLine(y));
        const auto* mask_row = mask_cell.isNull()
                                   ? nullptr
                                   : reinterpret_cast<const QRgb*>(mask_cell.constScanLine(y));
        for (int x = 0; x < cell.width(); ++x)
        {
            bool transparent = false;
            // An explicit mask takes precedence: any non-black mask pixel is transparent. Without
            // a mask, only AddMasked turns pixels whose RGB equals the key colour transparent.
            // With Masked false, nothing becomes transparent.
            if (m_masked && mask_row)
                transparent = (mask_row[x] & 0xFFFFFF) != 0;
            else if (m_masked && use_mask)
                transparent = (row[x] & 0xFFFFFF) == key;
            // Transparent pixels become 0 and all others get full alpha, so any alpha in the
            // source is dropped.
            if (transparent)
                row[x] = 0;
            else
                row[x] |= 0xFF000000u;
        }
    }
    return cell;
}

int KitImageList::Add(const QImage& image, const QImage& mask)
{
    // Only whole cells are taken. A 50 x 16 strip with 16 x 16 cells adds 3 images (50 / 16), and
    // rows below Height are ignored. A strip shorter than Height adds none.
    const int columns = image.height() >= m_height ? image.width() / m_width : 0;
    if (columns <= 0)
        return -1;
    const int first = Count();
    for (int column = 0; column < columns; ++column)
        m_images.push_back(Cell(image, mask, column, false, kitClNone));
    Change();
    return first;
}

int KitImageList::AddMasked(const QImage& image, KitColor mask_color)
{
    const int columns = image.height() >= m_height ? image.width() / m_width : 0;
    if (columns <= 0)
        return -1;
    const int first = Count();
    for (int column = 0; column < columns; ++column)
        m_images.push_back(Cell(image, QImage(), column, true, mask_color));
    Change();
    return first;
}

void KitImageList::Replace(int index, const QImage& image, const QImage& mask)
{
    if (!IsValidIndex(index))
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    // Uses column 0, so only the picture's first cell replaces the image.
    m_images[static_cast<std::size_t>(index)] = Cell(image, mask, 0, false, kitClNone);
    Change();
}

void KitImageList::Delete(int index)
{
    if (!IsValidIndex(index))
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    m_images.erase(m_images.begin() + index);
    Change();
}

void KitImageList::Clear()
{
    m_images.clear();
    Change();
}

QImage KitImageList::GetImage(int index) const
{
    return IsValidIndex(index) ? m_images[static_cast<std::size_t>(index)] : QImage();
}

void KitImageList::GetBitmap(int index, KitBitmap& bitmap) const
{
    if (!IsValidIndex(index))
        return;
    QImage picture(m_width, m_height, QImage::Format_RGB32);
    // The image is drawn over a filled background so its transparent pixels take BkColor, since
    // RGB32 holds no alpha.
    picture.fill(m_bk_color == kitClNone ? QColor(Qt::black) : KitColorToQColor(m_bk_color));
    QPainter painter(&picture);
    painter.drawImage(0, 0, m_images[static_cast<std::size_t>(index)]);
    painter.end();
    bitmap.SetImage(picture);
}

void KitImageList::Draw(QPainter& painter, int x, int y, int index, bool enabled) const
{
    if (!IsValidIndex(index))
        return;
    // Works on a copy, so greying it leaves the stored image untouched.
    QImage image = m_images[static_cast<std::size_t>(index)];
    if (!enabled)
    {
        for (int row = 0; row < image.height(); ++row)
        {
            auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int column = 0; column < image.width(); ++column)
            {
                const int grey = qGray(pixels[column]);
                pixels[column] = qRgba(grey, grey, grey, qAlpha(pixels[column]));
            }
        }
    }
    painter.drawImage(x, y, image);
}

void KitImageList::RegisterChanges(KitImageChangeLink* link)
{
    if (!link)
        return;
    // A link belongs to one list at a time: it leaves its previous list first, and registering it
    // again adds no second entry.
    if (link->m_sender && link->m_sender != this)
        link->m_sender->UnRegisterChanges(link);
    link->m_sender = this;
    if (std::find(m_links.begin(), m_links.end(), link) == m_links.end())
        m_links.push_back(link);
}

void KitImageList::UnRegisterChanges(KitImageChangeLink* link)
{
    if (!link)
        return;
    const auto found = std::find(m_links.begin(), m_links.end(), link);
    if (found == m_links.end())
        return;
    m_links.erase(found);
    link->m_sender = nullptr;
}

void KitImageList::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const KitImageList*>(source);
    if (!other)
    {
        KitPersistent::Assign(source);
        return;
    }
    if (other == this)
        return;
    m_width = other->m_width;
    m_height = other->m_height;
    m_bk_color = other->m_bk_color;
    m_masked = other->m_masked;
    m_images = other->m_images;
    // Unlike KitFont::Assign, this announces the change even when the lists were equal. The change
    // links stay with this list and are not copied.
    Change();
}
