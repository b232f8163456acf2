// The settings file vdm.cfg: the 48-byte Settings record, read once at start-up
// and written once at exit. A short file leaves zeros.
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/win.h"

Settings cnfg;

static const char SETTINGS_FILE[] = "vdm.cfg";

void Win::load_settings()
{
    int fd = open(SETTINGS_FILE, O_RDONLY);
    if (fd < 0)
        return;
    memset(&cnfg, 0, sizeof cnfg);  // what the file does not supply reads 0
    ssize_t got = read(fd, &cnfg, sizeof cnfg);
    (void)got;
    ::close(fd);

    memcpy(conv_on, cnfg.conv_on, sizeof conv_on);
    show_hcp = cnfg.show_hcp;
    show_qts = cnfg.show_qts;
    show_west = cnfg.show_west;
    show_north = cnfg.show_north;
    show_east = cnfg.show_east;
    bid_rate = cnfg.bid_rate;
    cfg_spare1 = cnfg.cfg_spare1;
    cfg_spare2 = cnfg.cfg_spare2;
    animation = cnfg.animation;
    cfg_spare3 = cnfg.cfg_spare3;
}

// The record goes into a new file beside the old one, which it replaces only
// once it is written whole: a crash, a kill or a full disk during the write
// leaves the previous settings as they were.
void Win::save_settings()
{
    memcpy(cnfg.conv_on, conv_on, sizeof cnfg.conv_on);
    cnfg.show_hcp = show_hcp;
    cnfg.show_qts = show_qts;
    cnfg.show_west = show_west;
    cnfg.show_north = show_north;
    cnfg.show_east = show_east;
    cnfg.bid_rate = bid_rate;
    cnfg.cfg_spare1 = cfg_spare1;
    cnfg.cfg_spare2 = cfg_spare2;
    cnfg.animation = animation;
    cnfg.cfg_spare3 = cfg_spare3;

    char fresh[] = "vdm.cfg.XXXXXX";
    int fd = mkstemp(fresh);  // created with mode 0600
    bool ok = fd >= 0;
    if (ok) {
        ok = write(fd, &cnfg, sizeof cnfg) == (ssize_t)sizeof cnfg && fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        ok = ok && rename(fresh, SETTINGS_FILE) == 0;
    }
    if (ok)
        return;
    const int error = errno;
    if (fd >= 0)
        unlink(fresh);
    fprintf(stderr, "The settings could not be saved in %s: %s\n", SETTINGS_FILE, strerror(error));
}
