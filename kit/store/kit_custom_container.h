#pragma once

#include "kit/core/kit_enums.h"
#include "kit/store/kit_base_controller.h"
#include "kit/store/kit_item_list.h"

#include <QString>

#include <cstdint>
#include <exception>

class TKitListItem;

// Base of the wave and string lists: a controller that owns items of one class and writes them
// to a container stream, with or without the offset table. Loading items sends one change at
// the end; the items read before a damaged one stay.
class TKitCustomContainer : public TKitBaseController, public KitItemStore
{
    Q_OBJECT

public:
    TKitCustomContainer(QObject* owner, KitItemList::Factory item_factory);
    ~TKitCustomContainer() override;

    bool DefaultCompressed() const { return m_default_compressed; }
    void SetDefaultCompressed(bool compressed) { m_default_compressed = compressed; }
    Kit::TKitPathPrefix PathPrefix() const { return m_path_prefix; }
    void SetPathPrefix(Kit::TKitPathPrefix prefix) { m_path_prefix = prefix; }
    std::uint8_t StorageMode() const { return m_storage_mode; }
    void SetStorageMode(std::uint8_t mode) { m_storage_mode = mode; }
    QString ContainerFileName() const { return m_container_file_name; }
    void SetContainerFileName(const QString& name) { m_container_file_name = name; }

    virtual int Count() const;
    virtual bool IsEmpty() const;
    // An index outside the items raises EListError.
    virtual TKitListItem* GetItem(int index) const;
    void LoadItemsFromStream(KitStream& stream, bool with_offsets) override;
    void SaveItemsToStream(KitStream& stream, bool with_offsets) override;

    // nullptr adds a new item of the container's class, which takes DefaultCompressed; fires the
    // change; returns the index.
    int AddItem(TKitListItem* item = nullptr);
    void ClearItems();
    // A new item per item of source, each assigned from its counterpart; one change at the end.
    void AssignItems(const TKitCustomContainer& source);
    // From a container of this class or a class derived from it (or one it derives from): its
    // DefaultCompressed and its items.
    void Assign(const QObject* source) override;

protected:
    KitItemList& Items() { return m_items; }

private:
    bool m_default_compressed = false;
    Kit::TKitPathPrefix m_path_prefix = Kit::ppProgram;
    std::uint8_t m_storage_mode = 0;
    QString m_container_file_name;
    KitItemList m_items;
};

// Holds a component's update open for a scope; closing it announces the change, also when the
// scope is left by an exception (items read so far are news too).
template <typename Component> class KitUpdateScope
{
public:
    explicit KitUpdateScope(Component& component) : m_component(component)
    {
        m_component.BeginUpdate();
    }
    ~KitUpdateScope() noexcept(false)
    {
        if (std::uncaught_exceptions() > m_exceptions)
        {
            // Unwinding: announce without letting a handler's error replace the first one.
            try
            {
                m_component.EndUpdate(true);
            }
            catch (...)
            {
            }
            return;
        }
        m_component.EndUpdate(true);
    }
    KitUpdateScope(const KitUpdateScope&) = delete;
    KitUpdateScope& operator=(const KitUpdateScope&) = delete;

private:
    Component& m_component;
    int m_exceptions = std::uncaught_exceptions();
};
