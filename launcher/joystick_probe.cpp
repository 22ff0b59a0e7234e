#include "launcher/joystick_probe.h"

#include <QDir>
#include <QFile>

namespace launcher {

bool JoystickPresent(int index, const QString& input_dir)
{
    QFile device(input_dir + "/js" + QString::number(index));
    if (device.exists() && device.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return true;
    if (index != 0)
        return false;
    // Without read access to js0 the udev link still tells that a joystick is attached.
    const QDir by_id(input_dir + "/by-id");
    return !by_id.entryList({"*-joystick"}, QDir::Files | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty();
}

} // namespace launcher
