#pragma once

class QAbstractScrollArea;
class QScrollBar;

// Gives the scroll bars of a kit control the platform's look, drawn from the system colour table as
// the kit draws its borders: the thumb a raised block in the button face on a lighter dotted
// track. The application's style may draw the thumb lighter than its track; a long thumb then
// reads as the track's empty part, so that the thumb seems to sit at the far end of the list and
// to run against it (a press on what looks like the thumb pages the other way).
void KitUsePlatformScrollBars(QAbstractScrollArea* area);
// The same for one scroll bar (the program gives every scroll bar of its windows this look).
void KitUsePlatformScrollBar(QScrollBar* bar);
