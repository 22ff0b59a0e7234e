/*
 * Implements the face controller: it holds weak references to its clients and to one style
 * manager, which it is hooked to through a change link, and answers per-client appearance queries.
 * A client's flags come from the optional client interfaces, found with dynamic_cast. The flags
 * resolve to a state-table entry, whose pattern picks the first matching state object, and that
 * object's setting of the requested kind is returned. Styles are applied through the manager in
 * two ways: to all ready clients when the style name or manager changes or the manager reports a
 * change, or to one client according to its state. m_applying is raised during each application,
 * so FaceControllerApplyToControl calls made meanwhile return early.
 */
#include "kit/store/kit_face_controller.h"

#include "kit/core/kit_filer.h"
#include "kit/core/kit_font.h"
#include "kit/paint/kit_3d_caption.h"
#include "kit/paint/kit_bevel.h"
#include "kit/paint/kit_fill_object.h"
#include "kit/store/kit_bitmap_effect_object.h"
#include "kit/store/kit_face_client.h"
#include "kit/store/kit_setting_objects.h"

#include <QWidget>

#include <algorithm>

namespace {

// Colour returned by FaceColor when neither the client's state nor the client itself supplies one.
constexpr KitColor kClBackground = static_cast<KitColor>(0xFF000001);

// Setting kinds passed to SettingOfClass by StateSetting and FaceControllerApplyToControl to pick
// one setting of a state.
enum SettingKind
{
    kFont = 1,
    k3DCaption = 2,
    kFill = 4,
    kEffects = 5,
    kBevel = 6,
    kColor = 7,
    kCtlSettings = 8,
    kStyle = 9,
};

// Sets a flag for a scope, also when an exception leaves it.
class FlagScope
{
public:
    // Restores the saved value rather than false on exit, so an application started while another
    // is running leaves the outer flag set.
    explicit FlagScope(bool& flag) : m_flag(flag), m_saved(flag) { m_flag = true; }
    ~FlagScope() { m_flag = m_saved; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_saved;
};

} // namespace

TKitFaceController::TKitFaceController(QObject* owner)
    : TKitCustomComponent(owner), m_settings(new TKitCFCSettingObjects(this)),
      m_states(new TKitCFCStateObjects(this, m_settings))
{
    // A change notification from the manager re-applies the style to every client through
    // StyleManagerChanged.
    m_link.OnChange = [this](QObject*) { StyleManagerChanged(); };
}

TKitFaceController::~TKitFaceController()
{
    // Marked first, so RemoveClient calls made by clients during teardown return without touching
    // m_clients.
    MarkDestroying();
    // The destroyed connection is cut first, so a manager that dies later cannot write into this
    // object.
    QObject::disconnect(m_manager_destroyed);
    if (m_style_manager)
        m_style_manager->UnregisterChangeLink(&m_link);
    m_link.OnChange = nullptr;
    // The states refer to the settings: they go first.
    delete m_states;
    m_states = nullptr;
    delete m_settings;
    m_settings = nullptr;
}

void TKitFaceController::SetStyleManager(TKitStyleManager* manager)
{
    if (manager == m_style_manager)
        return;
    QObject::disconnect(m_manager_destroyed);
    // A manager that is in its own destruction is not asked to unregister.
    if (m_style_manager && !m_style_manager->IsDestroying())
        m_style_manager->UnregisterChangeLink(&m_link);
    m_style_manager = manager;
    if (manager)
    {
        manager->RegisterChangeLink(&m_link);
        // A manager going away has already cleared the link; the QPointer clears itself.
        m_manager_destroyed =
            connect(manager, &QObject::destroyed, this, [this] { m_style_manager = nullptr; });
    }
    // Runs even when the manager was cleared; ApplyStyle then returns at once.
    ApplyStyle();
}

void TKitFaceController::SetStyleName(const QString& name)
{
    if (name == m_style_name)
        return;
    m_style_name = name;
    ApplyStyle();
}

void TKitFaceController::AddClient(QObject* client)
{
    // Null and duplicate clients are ignored, and OnSetFaceController fires only when a client is
    // really added.
    if (!client || std::find(m_clients.begin(), m_clients.end(), client) != m_clients.end())
        return;
    m_clients.emplace_back(client);
    if (OnSetFaceController)
        OnSetFaceController(this, client);
}

void TKitFaceController::RemoveClient(QObject* client)
{
    if (IsDestroying())
        return;
    // Also drops entries whose objects are gone, so the list can shrink even when client itself is
    // not in it.
    std::erase_if(m_clients,
                  [client](const QPointer<QObject>& entry) { return !entry || entry == client; });
}

std::vector<QObject*> TKitFaceController::Clients() const
{
    std::vector<QObject*> clients;
    for (const QPointer<QObject>& client : m_clients)
    {
        if (client)
            clients.push_back(client);
    }
    return clients;
}

// Interface clients report their own loading and destruction, other kit components use their
// component state, and any other object counts as ready.
bool TKitFaceController::ClientReady(const QObject* client) const
{
    if (const auto* face = dynamic_cast<const IKitFaceControllerClient*>(client))
        return !face->FaceClientLoading() && !face->FaceClientDestroying();
    if (const auto* component = qobject_cast<const TKitCustomComponent*>(client))
        return !component->IsLoading() && !component->IsDestroying();
    return true;
}

void TKitFaceController::ApplyStyle()
{
    // Clients() skips dead entries, so a list holding only destroyed clients counts as empty.
    if (Clients().empty() || !m_style_manager)
        return;
    FlagScope applying(m_applying);
    // A client that an earlier application destroyed is skipped.
    for (const QPointer<QObject>& entry : std::vector<QPointer<QObject>>(m_clients))
    {
        // m_style_manager is tested for every client because the QPointer becomes null if the
        // manager is destroyed during the loop.
        if (entry && m_style_manager && ClientReady(entry))
            m_style_manager->ApplyStyle(entry, m_style_name, QString(), true);
    }
}

void TKitFaceController::StyleManagerChanged()
{
    if (!m_style_manager)
        return;
    FlagScope applying(m_applying);
    // Iterates over a copy, so AddClient or RemoveClient called during an application cannot
    // invalidate the loop.
    for (const QPointer<QObject>& entry : std::vector<QPointer<QObject>>(m_clients))
    {
        QObject* client = entry;
        if (!client || !m_style_manager || !ClientReady(client))
            continue;
        // Redrawn once, after the whole style is in place.
        auto* widget = qobject_cast<QWidget*>(client);
        // Only a widget whose updates were on is frozen and thawed, so a widget that was already
        // frozen stays frozen.
        const bool updates = widget && widget->updatesEnabled();
        if (updates)
            widget->setUpdatesEnabled(false);
        m_style_manager->ApplyStyle(client, m_style_name, QString(), true);
        // entry is tested again because the client may have been destroyed during ApplyStyle; in
        // that case widget is not touched.
        if (entry && updates)
        {
            widget->setUpdatesEnabled(true);
            widget->update();
        }
    }
}

void TKitFaceController::FaceControllerApplyToControl(QObject* client)
{
    if (!m_style_manager || !client)
        return;
    // The entry is resolved before the reentry test; while m_applying is set, nothing is applied.
    const TKitStateEntry& entry = ResolveClientState(client);
    if (m_applying)
        return;
    FlagScope applying(m_applying);
    const int index = FindStateByPattern(m_states, entry.pattern);
    // Example: a client whose entry has no matching state object (index -1) gets StyleName alone,
    // exactly like a Normal client.
    if (entry.pattern == NormalStateEntry().pattern || index < 0)
    {
        m_style_manager->ApplyStyle(client, m_style_name, QString(), true);
        return;
    }
    if (const auto* style =
            qobject_cast<const TKitStyleObject*>(SettingOfClass(m_states->State(index), kStyle)))
        m_style_manager->ApplyStyle(client, m_style_name, style->StyleName(), true);
}

TKitFaceController::Flags TKitFaceController::ClientFlags(const QObject* client)
{
    const auto* face = dynamic_cast<const IKitFaceControllerClient*>(client);
    const auto* pressable = dynamic_cast<const IKitPressableClient*>(client);
    const auto* editable = dynamic_cast<const IKitEditableClient*>(client);
    // Each flag is false when the client lacks the interface, except Disabled: a client without
    // IKitFaceControllerClient counts as disabled.
    return {
        face && face->Focused(),          face && face->MouseAbove(),
        pressable && pressable->Down(),   editable && editable->Modified(),
        editable && editable->ReadOnly(), editable && editable->WrongData(),
        !(face && face->Enabled()),
    };
}

const TKitStateEntry& TKitFaceController::ResolveClientState(const QObject* client)
{
    return ResolveStateEntry(ClientFlags(client));
}

TKitCFCStateObject* TKitFaceController::ClientState(const QObject* client) const
{
    // The flags are resolved again on every call, so the answer follows the client's current
    // focus, hover and the rest.
    const int index = FindStateByPattern(m_states, ResolveClientState(client).pattern);
    return index < 0 ? nullptr : m_states->State(index);
}

QObject* TKitFaceController::StateSetting(const QObject* client, int kind) const
{
    return SettingOfClass(ClientState(client), kind);
}

KitFont* TKitFaceController::FaceFont(const QObject* client) const
{
    return qobject_cast<KitFont*>(StateSetting(client, kFont));
}

TKit3DCaption* TKitFaceController::FaceCaption(const QObject* client) const
{
    return qobject_cast<TKit3DCaption*>(StateSetting(client, k3DCaption));
}

TKitFillObject* TKitFaceController::FaceFill(const QObject* client) const
{
    return qobject_cast<TKitFillObject*>(StateSetting(client, kFill));
}

TKitBitmapEffectObject* TKitFaceController::FaceEffects(const QObject* client) const
{
    return qobject_cast<TKitBitmapEffectObject*>(StateSetting(client, kEffects));
}

TKitBevel* TKitFaceController::FaceBevel(const QObject* client) const
{
    return qobject_cast<TKitBevel*>(StateSetting(client, kBevel));
}

KitColor TKitFaceController::FaceColor(const QObject* client) const
{
    // The state's colour setting comes first, then the client's own Color, then kClBackground.
    if (const auto* color = qobject_cast<const TKitColorObject*>(StateSetting(client, kColor)))
        return color->Color();
    const auto* face = dynamic_cast<const IKitFaceControllerClient*>(client);
    return face ? face->Color() : kClBackground;
}

bool TKitFaceController::FaceTransparent(const QObject* client) const
{
    // A control-settings object in the state decides outright, even when it says false; only
    // without one is the client asked, and a client without the interface counts as opaque.
    if (const auto* settings =
            qobject_cast<const TKitCtlSettings*>(StateSetting(client, kCtlSettings)))
        return settings->Transparent();
    const auto* face = dynamic_cast<const IKitFaceControllerClient*>(client);
    return face && face->Transparent();
}

bool TKitFaceController::FaceCtlXP(const QObject* client) const
{
    if (const auto* settings =
            qobject_cast<const TKitCtlSettings*>(StateSetting(client, kCtlSettings)))
        return settings->CtlXP();
    const auto* face = dynamic_cast<const IKitFaceControllerClient*>(client);
    return face && face->CtlXP();
}

void TKitFaceController::Loaded()
{
    TKitCustomComponent::Loaded();
    // Each state resolves its settings only after the base class has finished loading.
    m_states->ResolveAll();
}

void TKitFaceController::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitFaceController*>(source);
    if (!other)
    {
        TKitCustomComponent::Assign(source);
        return;
    }
    if (other == this)
        return;
    m_settings->Assign(other->m_settings);
    // The states are pointed back at this controller's settings before copying, so the copied
    // states resolve against the local settings, not the other controller's.
    m_states->SetSettingObjects(m_settings);
    m_states->Assign(other->m_states);
}

void TKitFaceController::DefineProperties(KitFiler& filer)
{
    // Written only when there are setting objects; reader and writer both open a list and then
    // handle m_settings as one object.
    filer.DefineProperty(
        QStringLiteral("Settings"),
        [this](KitReader& reader) {
            reader.ReadListBegin();
            reader.ReadObject(m_settings);
        },
        [this](KitWriter& writer) {
            writer.WriteListBegin();
            writer.WriteObject(m_settings);
        },
        m_settings->Count() > 0);
}
