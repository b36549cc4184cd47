/* Draws a text with Allegro 5, as engine_export.h describes a driver:
 *   allegro_draw DESCRIPTOR TEXT_FILE WIDTH HEIGHT OUT_FOLDER
 * al_load_font reads the XML descriptor and the page it names into memory
 * bitmaps, so no display is needed; al_draw_multiline_text lays the text
 * out, a line per '\n', and the memory blender composes it.
 */
#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { largest_text = 1 << 16 };

static int fail(const char *message, const char *detail)
{
    fprintf(stderr, "allegro_draw: %s%s\n", message, detail);
    return 1;
}

/* Reads the file at `path` into `text`, NUL-terminated; 0 when it cannot. */
static int read_text(const char *path, char *text, size_t size)
{
    FILE *file = fopen(path, "rb");
    if (file == NULL) {
        return 0;
    }
    const size_t length = fread(text, 1, size - 1, file);
    const int complete = feof(file) != 0 && ferror(file) == 0;
    text[length] = '\0';
    return fclose(file) == 0 && complete;
}

/* The pen's travel over the `length` bytes of `line`: the advance of each
 * character to the next, as the font gives it (kerning included), and of
 * the last one alone. */
static int line_travel(const ALLEGRO_FONT *font, const char *line, size_t length)
{
    ALLEGRO_USTR_INFO info;
    const ALLEGRO_USTR *text = al_ref_buffer(&info, line, length);
    int travel = 0;
    int position = 0;
    int32_t code = al_ustr_get_next(text, &position);
    while (code >= 0) {
        const int32_t next = al_ustr_get_next(text, &position);
        travel += al_get_glyph_advance(font, code, next >= 0 ? next : ALLEGRO_NO_KERNING);
        code = next;
    }
    return travel;
}

/* The canvas side `text` gives, from 1 to 65535; 0 when it gives none. */
static int canvas_side(const char *text)
{
    char *end = NULL;
    const long side = strtol(text, &end, 10);
    return end != text && *end == '\0' && side >= 1 && side <= 65535 ? (int)side : 0;
}

static int write_metrics(const char *path, const ALLEGRO_FONT *font, const char *text)
{
    FILE *file = fopen(path, "w");
    if (file == NULL) {
        return 0;
    }
    int written = fprintf(file, "height %d\nbaseline %d\n", al_get_font_line_height(font),
                          al_get_font_ascent(font)) > 0;
    const char *line = text;
    for (;;) {
        const char *end = strchr(line, '\n');
        const size_t length = end != NULL ? (size_t)(end - line) : strlen(line);
        written = written && fprintf(file, "width %d\n", line_travel(font, line, length)) > 0;
        if (end == NULL) {
            break;
        }
        line = end + 1;
    }
    return fclose(file) == 0 && written;
}

int main(int argc, char **argv)
{
    if (argc != 6) {
        return fail("usage: allegro_draw DESCRIPTOR TEXT_FILE WIDTH HEIGHT OUT_FOLDER", "");
    }
    static char text[largest_text];
    if (!read_text(argv[2], text, sizeof text)) {
        return fail("cannot read the text ", argv[2]);
    }
    if (!al_init() || !al_init_image_addon() || !al_init_font_addon()) {
        return fail("Allegro does not start", "");
    }
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_FONT *font = al_load_font(argv[1], 0, 0);
    if (font == NULL) {
        return fail("Allegro cannot load the font ", argv[1]);
    }
    const int width = canvas_side(argv[3]);
    const int height = canvas_side(argv[4]);
    ALLEGRO_BITMAP *canvas = width > 0 && height > 0 ? al_create_bitmap(width, height) : NULL;
    if (canvas == NULL) {
        return fail("Allegro cannot make a canvas of this size", "");
    }
    al_set_target_bitmap(canvas);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    /* No wrapping: a line is as wide as it is. */
    const float unbounded_width = 1e9f;
    al_draw_multiline_text(font, al_map_rgb(255, 255, 255), 0, 0, unbounded_width, 0, ALLEGRO_ALIGN_LEFT,
                           text);

    if (!al_change_directory(argv[5]) || !al_save_bitmap("canvas.png", canvas)) {
        return fail("cannot save the canvas in ", argv[5]);
    }
    if (!write_metrics("metrics.txt", font, text)) {
        return fail("cannot write the metrics in ", argv[5]);
    }
    al_destroy_bitmap(canvas);
    al_destroy_font(font);
    return 0;
}
