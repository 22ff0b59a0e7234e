#pragma once

// The loading phase and the destruction flag every kit control shares. A window that builds a kit
// control in code calls beginLoading(), sets properties and handlers, then loaded(); what the
// control does at Loaded (copying handlers, reading column widths) happens there. While loading,
// controls neither lay out nor paint.
class KitControlLoading
{
public:
    virtual ~KitControlLoading() = default;

    void beginLoading()
    {
        m_loading = true;
        ReadState();
    }
    void loaded()
    {
        m_loading = false;
        Loaded();
    }
    bool IsLoading() const { return m_loading; }
    bool IsDestroying() const { return m_destroying; }

protected:
    // Runs at the start of beginLoading(), before the stored properties are set.
    virtual void ReadState() {}
    // Runs at the end of loaded(), after the loading flag is cleared.
    virtual void Loaded() {}
    // Destructors call this first, so that handlers and repaints see the control going.
    void MarkDestroying() { m_destroying = true; }

private:
    bool m_loading = false;
    bool m_destroying = false;
};
