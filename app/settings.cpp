// The settings file vdm.cfg: the 48-byte Settings record, read once at start-up
// and written once at exit. Counts are not checked: a short file leaves zeros.
#include <fcntl.h>
#include <unistd.h>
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

void Win::save_settings()
{
    int fd = open(SETTINGS_FILE, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return;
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
    ssize_t put = write(fd, &cnfg, sizeof cnfg);
    (void)put;
    ::close(fd);
}
