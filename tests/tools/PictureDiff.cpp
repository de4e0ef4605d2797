// picture_diff: whether a fresh picture is the committed one, within the
// reference pictures' tolerance (tests/app/Picture.h). tools/screenshots.sh
// runs it for every picture of docs/screenshots/.
//   picture_diff FRESH.png COMMITTED.png   # exit 0 the same, 1 different, 2 unreadable
#include "app/Picture.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_diff FRESH.png COMMITTED.png\n");
        return 2;
    }
    const test::Picture fresh(argv[1]);
    const test::Picture committed(argv[2]);
    if (!fresh.ok() || !committed.ok()) {
        std::fprintf(stderr, "picture_diff: cannot read %s\n", fresh.ok() ? argv[2] : argv[1]);
        return 2;
    }
    if (fresh.width() != committed.width() || fresh.height() != committed.height()) {
        std::printf("%s: %d x %d, the committed one %d x %d\n", argv[2], fresh.width(), fresh.height(), committed.width(),
                    committed.height());
        return 1;
    }
    const test::PictureDifference d = test::Compare(fresh, committed);
    if (d.same()) return 0;
    std::printf("%s: %ld pixels differ clearly (%.2f %%), mean difference %.2f\n", argv[2], d.differing, 100.0 * d.share,
                d.mean);
    return 1;
}
