#pragma once

#include "kit/store/kit_base_controller.h"

#include <QString>
#include <QStringList>

class TKitIniCtrl;

namespace platform {
class MemIniFile;
}

// Named property styles applied to components through their published properties. The style
// text is an ini text held in memory: one section per style, named by its path under the
// implicit root "(Default)" ("Panel|Blue" is the child Blue of Panel), with per-state variants
// ending in ".focused", ".hot", ".pressed", ".modified", ".readonly", ".wrongdata" or
// ".disabled"; its lines are "path:type=value" (see kit_style_properties.h), and the key
// "_StyleKind:integer" is never applied.
//
// The style names (sections that are not state variants) are kept sorted without regard to
// letter case (ordinal), and "begins with", "ends with" and "contains" in the name resolution
// ignore letter case too, as section names do.
//
// The memory ini starts empty: styles come only from the "Style" property or SetStyleText,
// never from an ini file that happens to lie in the settings folder.
class TKitStyleManager : public TKitBaseController
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKitStyleManager(QObject* owner = nullptr);
    ~TKitStyleManager() override;

    // Updates nest; the last EndUpdate refreshes the styles (UpdateStyles).
    void BeginUpdate();
    void EndUpdate();
    // Unless loading: refreshes the style names from the sections, then announces the change
    // (OnChange and the links), so that what a link reacts with sees the new names.
    virtual void UpdateStyles();

    const QStringList& StyleNames() const { return m_style_names; }
    TKitIniCtrl* IniCtrl() const { return m_ini; }
    platform::MemIniFile* Ini() const;

    // The style text as lines, and a new one (one update).
    QStringList StyleText() const;
    void SetStyleText(const QStringList& lines);

    static bool IsStateSection(const QString& name);
    // Copies the chain of sections of name into target: "(Default)" and every parent first, so
    // a child's keys replace its parents'. Each parent is applied once per application.
    void ApplyStyleChain(const QString& name, const QString& target);
    // Without merge: the section style_name as it stands. With merge: the style name resolved
    // for the component's class (see the .cpp), "|" + state_style when one is given, and the
    // merged chain of that name.
    void ApplyStyle(QObject* component, const QString& style_name, const QString& state_style,
                    bool merge);
    // Writes the component's published properties as the section style_name (replacing it).
    void SaveStyle(const QObject* component, const QString& style_name);
    // The name ApplyStyle with merge resolves style_name to for component.
    QString ResolveStyleName(const QObject* component, const QString& style_name) const;

    // To another style manager: its style text becomes this one's.
    void AssignTo(QObject* dest) const override;
    void Assign(const QObject* source) override;
    // "Style": the style text, each line followed by CR LF.
    void DefineProperties(KitFiler& filer) override;

protected:
    void Loaded() override;

private:
    void ApplySection(QObject* component, const QString& section) const;
    void ApplyChain(const QString& name, const QString& target);

    QStringList m_style_names;
    TKitIniCtrl* m_ini;
    QStringList m_visited;
};
