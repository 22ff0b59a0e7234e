#include "kit/core/kit_filer.h"
#include "kit/core/kit_font.h"
#include "kit/core/kit_strings.h"
#include "kit/paint/kit_3d_caption.h"
#include "kit/paint/kit_bevel.h"
#include "kit/paint/kit_fill_object.h"
#include "kit/store/kit_bitmap_effect_object.h"
#include "kit/store/kit_face_client.h"
#include "kit/store/kit_face_controller.h"
#include "kit/store/kit_setting_objects.h"
#include "kit/store/kit_style_manager.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A control that answers every client interface and publishes what the styles below set. It
// holds its face controller as controls do: weakly, registering itself.
class TFaceClient : public QWidget,
                    public IKitFaceControllerClient,
                    public IKitPressableClient,
                    public IKitEditableClient
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(TKitBitmapEffectObject* BackFX READ BackFX)

public:
    explicit TFaceClient(QWidget* parent = nullptr)
        : QWidget(parent), m_back_fx(new TKitBitmapEffectObject(this))
    {
    }
    ~TFaceClient() override
    {
        destroying = true;
        SetFaceController(nullptr);
    }

    void SetFaceController(TKitFaceController* controller)
    {
        if (m_face)
            m_face->RemoveClient(this);
        m_face = controller;
        if (controller)
            controller->AddClient(this);
    }
    TKitFaceController* FaceController() const { return m_face; }

    bool Focused() const override { return focused; }
    bool MouseAbove() const override { return mouse_above; }
    bool Transparent() const override { return transparent; }
    bool CtlXP() const override { return ctl_xp; }
    bool Enabled() const override { return enabled; }
    KitColor Color() const override { return m_color; }
    bool FaceClientLoading() const override { return loading; }
    bool FaceClientDestroying() const override { return destroying; }
    bool Down() const override { return down; }
    bool Modified() const override { return modified; }
    bool ReadOnly() const override { return read_only; }
    bool WrongData() const override { return wrong_data; }

    void SetColor(int color) { m_color = color; }
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption)
    {
        m_caption = caption;
        ++captions_set;
        if (on_caption)
            on_caption();
    }
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    TKitBitmapEffectObject* BackFX() const { return m_back_fx; }

    bool focused = false;
    bool mouse_above = false;
    bool transparent = false;
    bool ctl_xp = true;
    bool enabled = true;
    bool loading = false;
    bool destroying = false;
    bool down = false;
    bool modified = false;
    bool read_only = false;
    bool wrong_data = false;
    int captions_set = 0;
    std::function<void()> on_caption;

private:
    QPointer<TKitFaceController> m_face;
    KitColor m_color = 0x00FFFFFF;
    QString m_caption;
    int m_tag = 0;
    TKitBitmapEffectObject* m_back_fx;
};

// A control that only knows focus, hover and being enabled.
class TPlainFaceClient : public QWidget, public IKitFaceControllerClient
{
    Q_OBJECT

public:
    bool Focused() const override { return focused; }
    bool MouseAbove() const override { return mouse_above; }
    bool Transparent() const override { return false; }
    bool CtlXP() const override { return true; }
    bool Enabled() const override { return enabled; }
    KitColor Color() const override { return 0x00ABCDEF; }

    bool focused = false;
    bool mouse_above = false;
    bool enabled = true;
};

namespace {

const QStringList kStyles = {
    QStringLiteral("[Panel]"),
    QStringLiteral("Color:integer=clRed"),
    QStringLiteral("Caption:string=plain"),
    QStringLiteral("BackFX.Invert:boolean=True"),
    QStringLiteral("BackFX.AlphaBlend.Strength:float=0.25"),
    QStringLiteral("BackFX.AlphaBlend.FillObject.Style:enum=sfGradient"),
    QStringLiteral("[Panel|Hot]"),
    QStringLiteral("Caption:string=hot"),
    QStringLiteral("[Panel|Pressed]"),
    QStringLiteral("Tag:integer=7"),
};

// A face controller with a Hot state that names a style and a Pressed state that does not.
void AddStates(TKitFaceController& face)
{
    auto* style = new TKitStyleObject;
    style->SetStyleName(QStringLiteral("Hot"));
    face.SettingObjects()->AddSetting(style, QStringLiteral("HotStyle"));
    face.SettingObjects()->AddSetting(new TKitColorObject, QStringLiteral("Back"));
    TKitCFCStateObject* hot = face.States()->AddState();
    hot->SetKind(StateTable()[4].pattern);
    hot->Settings()->Add("HotStyle");
    TKitCFCStateObject* pressed = face.States()->AddState();
    pressed->SetKind(StateTable()[5].pattern);
    pressed->Settings()->Add("Back");
    face.loaded();
}

const TKitControlState& TableState(const char* name)
{
    for (const TKitStateEntry& entry : StateTable())
    {
        if (entry.name == QLatin1String(name))
            return entry.pattern;
    }
    return NormalStateEntry().pattern;
}

} // namespace

// Disabled wins over every other flag, focus with wrong data is "Error"; a control without the
// pressable and editable interfaces still reaches Focused, Hot, Disabled and Normal.
TEST(KitFaceController, StateResolutionByTheTable)
{
    TFaceClient client;
    struct Case
    {
        std::function<void(TFaceClient&)> set;
        const char* state;
    };
    const Case cases[] = {
        {[](TFaceClient&) {}, "Normal"},
        {[](TFaceClient& c) { c.enabled = false; }, "Disabled"},
        {[](TFaceClient& c) {
             c.enabled = false;
             c.focused = c.mouse_above = c.down = c.modified = c.read_only = c.wrong_data = true;
         },
         "Disabled"},
        {[](TFaceClient& c) { c.focused = c.wrong_data = true; }, "Error"},
        {[](TFaceClient& c) { c.wrong_data = true; }, "Error"},
        {[](TFaceClient& c) { c.focused = c.mouse_above = c.read_only = true; }, "Focused"},
        {[](TFaceClient& c) { c.read_only = c.mouse_above = true; }, "ReadOnly"},
        {[](TFaceClient& c) { c.mouse_above = c.down = true; }, "Hot"},
        {[](TFaceClient& c) { c.down = c.modified = true; }, "Pressed"},
        {[](TFaceClient& c) { c.modified = true; }, "Modified"},
    };
    for (const Case& c : cases)
    {
        TFaceClient fresh;
        c.set(fresh);
        EXPECT_EQ(TKitFaceController::ResolveClientState(&fresh).name, c.state);
    }

    TPlainFaceClient plain;
    EXPECT_EQ(TKitFaceController::ResolveClientState(&plain).name, "Normal");
    plain.mouse_above = true;
    EXPECT_EQ(TKitFaceController::ResolveClientState(&plain).name, "Hot");
    plain.focused = true;
    EXPECT_EQ(TKitFaceController::ResolveClientState(&plain).name, "Focused");
    plain.enabled = false;
    EXPECT_EQ(TKitFaceController::ResolveClientState(&plain).name, "Disabled");
    // Without any interface every flag reads false, Enabled too.
    QObject nothing;
    EXPECT_EQ(TKitFaceController::ResolveClientState(&nothing).name, "Disabled");
}

// A client gets the settings of its current state, else nothing or its own values.
TEST(KitFaceController, FaceQueriesTakeTheCurrentStatesSettings)
{
    TKitFaceController face;
    auto* font = new KitFont;
    auto* caption = new TKitFxCaption;
    auto* fill = new TKitFillObject;
    auto* effects = new TKitBitmapEffectObject;
    auto* bevel = new TKitBevel;
    auto* color = new TKitColorObject;
    color->SetColor(0x0000FF);
    auto* ctl = new TKitCtlSettings;
    ctl->SetTransparent(true);
    ctl->SetCtlXP(false);
    for (QObject* setting :
         {static_cast<QObject*>(font), static_cast<QObject*>(caption), static_cast<QObject*>(fill),
          static_cast<QObject*>(effects), static_cast<QObject*>(bevel),
          static_cast<QObject*>(color), static_cast<QObject*>(ctl)})
        face.SettingObjects()->AddSetting(setting);
    TKitCFCStateObject* hot = face.States()->AddState();
    hot->SetKind(TableState("Hot"));
    for (int i = 0; i < face.SettingObjects()->Count(); ++i)
        hot->Settings()->Add(face.SettingObjects()->Name(i).toStdString());
    face.loaded();

    TFaceClient client;
    client.SetColor(0x112233);
    client.transparent = false;
    EXPECT_EQ(face.ClientState(&client), nullptr); // Normal: no state object
    EXPECT_EQ(face.FaceFont(&client), nullptr);
    EXPECT_EQ(face.FaceCaption(&client), nullptr);
    EXPECT_EQ(face.FaceColor(&client), 0x112233);
    EXPECT_FALSE(face.FaceTransparent(&client));
    EXPECT_TRUE(face.FaceCtlXP(&client));

    client.mouse_above = true;
    EXPECT_EQ(face.ClientState(&client), hot);
    EXPECT_EQ(face.FaceFont(&client), font);
    EXPECT_EQ(face.FaceCaption(&client), caption);
    EXPECT_EQ(face.FaceFill(&client), fill);
    EXPECT_EQ(face.FaceEffects(&client), effects);
    EXPECT_EQ(face.FaceBevel(&client), bevel);
    EXPECT_EQ(face.FaceColor(&client), 0x0000FF);
    EXPECT_TRUE(face.FaceTransparent(&client));
    EXPECT_FALSE(face.FaceCtlXP(&client));

    // A client without the interface: clBackground, and false.
    QObject nothing;
    EXPECT_EQ(face.FaceColor(&nothing), -16777215);
    EXPECT_FALSE(face.FaceTransparent(&nothing));
    EXPECT_FALSE(face.FaceCtlXP(&nothing));

    // A setting that goes is no longer handed out.
    face.SettingObjects()->DeleteSetting(font);
    EXPECT_EQ(face.FaceFont(&client), nullptr);
    delete color;
    EXPECT_EQ(face.FaceColor(&client), 0x112233);
}

// One style for many controls: applied to every client when the manager or the name is set, and
// again whenever the manager's styles change; a client being built is left alone.
TEST(KitFaceController, AppliesOneStyleToSeveralControls)
{
    TKitStyleManager manager;
    manager.SetStyleText(kStyles);
    TKitFaceController face;
    QObject* announced = nullptr;
    face.OnSetFaceController = [&](TKitFaceController* sender, QObject* client) {
        EXPECT_EQ(sender, &face);
        announced = client;
    };
    TFaceClient clients[3];
    for (TFaceClient& client : clients)
    {
        client.SetFaceController(&face);
        EXPECT_EQ(announced, &client);
    }
    face.AddClient(&clients[0]); // once only
    EXPECT_EQ(face.Clients().size(), 3u);
    clients[2].loading = true;

    face.SetStyleName(QStringLiteral("Panel")); // no manager yet: nothing
    EXPECT_EQ(clients[0].captions_set, 0);
    face.SetStyleManager(&manager);
    EXPECT_EQ(manager.LinkCount(), 1);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(clients[i].Color(), 0x0000FF) << i;
        EXPECT_EQ(clients[i].Caption(), "plain") << i;
        // Down into the effect object's published sub-objects.
        EXPECT_TRUE(clients[i].BackFX()->Invert());
        EXPECT_FLOAT_EQ(clients[i].BackFX()->AlphaBlend()->Strength(), 0.25);
        EXPECT_EQ(clients[i].BackFX()->AlphaBlend()->FillObject()->Style(), Kit::sfGradient);
        EXPECT_EQ(clients[i].BackFX()->SummaryText(), "{alpha,INV}");
    }
    EXPECT_EQ(clients[2].captions_set, 0);
    clients[2].loading = false;

    // New styles reach every client through the link, each redrawn once after it.
    QStringList changed = kStyles;
    changed[2] = QStringLiteral("Caption:string=changed");
    manager.SetStyleText(changed);
    for (const TFaceClient& client : clients)
    {
        EXPECT_EQ(client.Caption(), "changed");
        EXPECT_TRUE(client.updatesEnabled());
    }

    // A client that reacts to a property by asking for its state's style is not served while
    // the controller applies: no application inside another.
    bool applying_seen = false;
    clients[0].on_caption = [&] {
        applying_seen = face.Applying();
        face.FaceControllerApplyToControl(&clients[0]);
    };
    const int before = clients[0].captions_set;
    face.ApplyStyle();
    EXPECT_TRUE(applying_seen);
    EXPECT_EQ(clients[0].captions_set, before + 1);
    EXPECT_FALSE(face.Applying());
    clients[0].on_caption = nullptr;

    clients[1].SetFaceController(nullptr);
    EXPECT_EQ(face.Clients().size(), 2u);

    // A client's look saved as a style and given to another client through the controller.
    clients[1].BackFX()->SetBrightness(-30);
    clients[1].BackFX()->SetFlipVertical(true);
    clients[1].SetCaption(QStringLiteral("saved"));
    manager.SaveStyle(&clients[1], QStringLiteral("Copied"));
    face.SetStyleName(QStringLiteral("Copied"));
    EXPECT_EQ(clients[0].Caption(), "saved");
    EXPECT_EQ(clients[0].BackFX()->SummaryText(), "{alpha,FV,INV,B}");
    EXPECT_EQ(clients[0].BackFX()->Brightness(), -30);
}

// A state's style setting applies the state's variant of the style; a state without one changes
// nothing; Normal and states without a state object apply the style alone.
TEST(KitFaceController, ApplyToControlByState)
{
    TKitStyleManager manager;
    manager.SetStyleText(kStyles);
    TKitFaceController face;
    AddStates(face);
    face.SetStyleName(QStringLiteral("Panel"));
    face.SetStyleManager(&manager);
    TFaceClient client;
    client.SetFaceController(&face);

    client.mouse_above = true; // Hot, with the style object "Hot"
    face.FaceControllerApplyToControl(&client);
    EXPECT_EQ(client.Caption(), "hot");
    EXPECT_EQ(client.Color(), 0x0000FF); // the chain: Panel, then Panel|Hot

    client.mouse_above = false;
    client.down = true; // Pressed, without a style object: nothing changes
    client.SetTag(0);
    face.FaceControllerApplyToControl(&client);
    EXPECT_EQ(client.Caption(), "hot");
    EXPECT_EQ(client.Tag(), 0);

    client.down = false;
    client.modified = true; // Modified: no state object, the style alone
    face.FaceControllerApplyToControl(&client);
    EXPECT_EQ(client.Caption(), "plain");

    client.SetCaption(QString());
    client.modified = false; // Normal
    face.FaceControllerApplyToControl(&client);
    EXPECT_EQ(client.Caption(), "plain");
}

// References never dangle: the style manager, a client or the controller itself may go first.
TEST(KitFaceController, DestroyedPartnersClearEveryReference)
{
    auto manager = std::make_unique<TKitStyleManager>();
    manager->SetStyleText(kStyles);
    auto face = std::make_unique<TKitFaceController>();
    AddStates(*face);
    face->SetStyleName(QStringLiteral("Panel"));
    face->SetStyleManager(manager.get());
    auto first = std::make_unique<TFaceClient>();
    TFaceClient second;
    first->SetFaceController(face.get());
    second.SetFaceController(face.get());

    // A client destroyed leaves the list, whether it says goodbye or not.
    first.reset();
    EXPECT_EQ(face->Clients(), std::vector<QObject*>{&second});
    {
        TFaceClient silent;
        face->AddClient(&silent);
    }
    EXPECT_EQ(face->Clients().size(), 1u);

    // The manager destroyed: no manager, nothing applied any more, the link dropped.
    manager.reset();
    EXPECT_EQ(face->StyleManager(), nullptr);
    second.SetCaption(QString());
    const int captions = second.captions_set;
    face->ApplyStyle();
    face->SetStyleName(QStringLiteral("Other"));
    face->FaceControllerApplyToControl(&second);
    EXPECT_EQ(second.captions_set, captions);

    // Another manager, then the controller destroyed: the client's reference clears and the
    // manager's link goes.
    TKitStyleManager other;
    face->SetStyleManager(&other);
    EXPECT_EQ(other.LinkCount(), 1);
    face->SetStyleManager(&other); // the same: nothing
    EXPECT_EQ(other.LinkCount(), 1);
    face.reset();
    EXPECT_EQ(second.FaceController(), nullptr);
    EXPECT_EQ(other.LinkCount(), 0);
    other.SetStyleText(kStyles); // announces to nobody
}

// The controller in a form: its states, style name and setting objects, read back into a new
// controller whose states resolve to its own settings when it is loaded.
TEST(KitFaceController, FormRoundTripAndAssign)
{
    TKitFaceController face;
    AddStates(face);
    face.SetStyleName(QStringLiteral("Panel"));
    auto* font = new KitFont;
    font->SetName(QStringLiteral("Arial"));
    face.SettingObjects()->AddSetting(font, QStringLiteral("Font"));
    face.States()->State(0)->Settings()->Add("Font");
    face.States()->ResolveAll();

    KitFilerValues values;
    KitWriter writer(values);
    writer.WriteObject(&face);

    TKitFaceController read;
    read.beginLoading();
    KitReader reader(values);
    reader.ReadObject(&read);
    read.loaded();
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.StyleName(), "Panel");
    ASSERT_EQ(read.SettingObjects()->Count(), 3);
    ASSERT_EQ(read.States()->Count(), 2);
    const auto check = [](const TKitFaceController& copy, const TKitFaceController& original) {
        for (int i = 0; i < copy.States()->Count(); ++i)
        {
            const TKitCFCStateObject* state = copy.States()->State(i);
            EXPECT_EQ(state->Kind(), original.States()->State(i)->Kind());
            EXPECT_TRUE(state->Settings()->Equals(*original.States()->State(i)->Settings()));
            for (int line = 0; line < state->Settings()->Count(); ++line)
            {
                QObject* object = state->Settings()->Objects(line);
                ASSERT_NE(object, nullptr);
                EXPECT_EQ(object->parent(), copy.SettingObjects());
            }
        }
    };
    check(read, face);
    EXPECT_EQ(qobject_cast<KitFont*>(read.SettingObjects()->Find(QStringLiteral("font")))->Name(),
              "Arial");

    TKitFaceController assigned;
    assigned.Assign(&face);
    check(assigned, face);
    EXPECT_EQ(assigned.SettingObjects()->Count(), 3);
    face.SettingObjects()->ClearSettings(); // the copy keeps its own
    check(assigned, read);

    // Nothing set: no "Settings" in the form.
    TKitFaceController empty;
    KitFilerValues none;
    KitWriter none_writer(none);
    none_writer.WriteProperties(&empty);
    for (const KitFilerValue& value : none)
        EXPECT_NE(value.text, "Settings");
}

#include "kit_face_controller_test.moc"
