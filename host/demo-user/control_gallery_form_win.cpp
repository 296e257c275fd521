#include "control_gallery_form_win.h"

#include <commctrl.h>

#include <string>

#include "forms/graphics/bitmap.h"
#include "forms/graphics/dib_bitmap.h"
#include "skin/data/system_colors.h"

namespace kova::demo {
namespace {

constexpr wchar_t kCaption[] = L"KOVA Internet Security: controls";
constexpr SIZE kClientSize{812, 476};
// The three columns and the gap between controls.
constexpr int kColumnA = 12;
constexpr int kColumnB = 278;
constexpr int kColumnC = 544;
constexpr int kColumnWidth = 254;
constexpr int kGap = 8;
constexpr TColor kKey = 0xFF00FF;

WideString Text(const char* text) {
  return Latin1ToWide(text);
}

template <class T>
T* Add(TForm& form, TWinControl* parent, int left, int top, int width, int height) {
  auto* control = new T(&form);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

template <class T>
T* AddWithCaption(TForm& form, TWinControl* parent, const char* caption, int left, int top,
                  int width, int height) {
  T* control = Add<T>(form, parent, left, top, width, height);
  control->SetCaption(Text(caption));
  return control;
}

// A 16 x 16 glyph drawn from a few rectangles in `color` on the see-through key (glyphs
// take their bottom-left pixel's colour as see-through).
struct Box {
  int left, top, right, bottom;
};
std::unique_ptr<TDibBitmap> Glyph(TColor color, std::initializer_list<Box> boxes) {
  TBitmap pixels(16, 16);
  pixels.Fill(kKey);
  for (const Box& box : boxes) {
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        pixels.SetPixel(x, y, color);
      }
    }
  }
  auto glyph = std::make_unique<TDibBitmap>();
  glyph->AssignPixels(pixels);
  return glyph;
}

// A down arrow over a bar: "download the update".
std::unique_ptr<TDibBitmap> UpdateGlyph() {
  return Glyph(0x3CC83C, {{6, 1, 10, 8},
                          {3, 8, 13, 9},
                          {4, 9, 12, 10},
                          {5, 10, 11, 11},
                          {6, 11, 10, 12},
                          {7, 12, 9, 13},
                          {2, 14, 14, 15}});
}

// Play, pause and stop, for the speed buttons.
std::unique_ptr<TDibBitmap> PlayGlyph() {
  return Glyph(0xFFFFFF,
               {{5, 3, 6, 13}, {6, 4, 7, 12}, {7, 5, 8, 11}, {8, 6, 9, 10}, {9, 7, 10, 9}});
}
std::unique_ptr<TDibBitmap> PauseGlyph() {
  return Glyph(0xFFFFFF, {{4, 3, 7, 13}, {9, 3, 12, 13}});
}
std::unique_ptr<TDibBitmap> StopGlyph() {
  return Glyph(0x3C3CE6, {{4, 4, 12, 12}});
}

void AddButtons(ControlGallery& gallery, TForm& form, int top) {
  auto* box = AddWithCaption<TGroupBox>(form, &form, "Buttons", kColumnA, top, kColumnWidth, 124);
  gallery.scan = AddWithCaption<TButton>(form, box, "Scan now", 12, 22, 110, 27);
  gallery.scan->OnClick = [&gallery](TObject*) { ++gallery.scan_clicks; };
  auto* ok = AddWithCaption<TButton>(form, box, "OK", 132, 22, 110, 27);
  ok->SetDefault(true);

  auto* update = AddWithCaption<TBitBtn>(form, box, "Update", 12, 56, 110, 27);
  update->SetGlyph(UpdateGlyph().get());
  auto* details = AddWithCaption<TButton>(form, box, "Details", 132, 56, 110, 27);
  details->SetEnabled(false);

  // Speed buttons are windowless: they sit on a panel that paints them.
  auto* bar = Add<TPanel>(form, box, 12, 90, 230, 28);
  bar->SetBevelOuter(TBevelCut::bvNone);
  const std::unique_ptr<TDibBitmap> glyphs[] = {PlayGlyph(), PauseGlyph(), StopGlyph()};
  for (int i = 0; i < 3; ++i) {
    auto* speed = Add<TSpeedButton>(form, bar, i * 30, 1, 28, 26);
    speed->SetGlyph(glyphs[i].get());
    speed->SetGroupIndex(1);
    speed->SetDown(i == 0);
  }
}

void AddChoices(ControlGallery& gallery, TForm& form, int top) {
  auto* box = AddWithCaption<TGroupBox>(form, &form, "Protection", kColumnA, top, kColumnWidth, 98);
  auto* realtime = AddWithCaption<TCheckBox>(form, box, "Real-time protection", 12, 20, 230, 18);
  realtime->SetChecked(true);
  gallery.archives = AddWithCaption<TCheckBox>(form, box, "Scan inside archives", 12, 42, 230, 18);
  auto* quick = AddWithCaption<TRadioButton>(form, box, "Quick scan", 12, 68, 110, 18);
  quick->SetChecked(true);
  AddWithCaption<TRadioButton>(form, box, "Full scan", 132, 68, 110, 18);

  auto* level = AddWithCaption<TRadioGroup>(form, &form, "Heuristics", kColumnA, top + 98 + kGap,
                                            kColumnWidth, 66);
  level->SetColumns(3);
  for (const char* item : {"Low", "Medium", "High"}) {
    level->Items().Add(Text(item));
  }
  level->SetItemIndex(1);
}

void AddPanel(TForm& form, int top, int height) {
  auto* panel = AddWithCaption<TPanel>(form, &form, "A panel: protection is on", kColumnA, top,
                                       kColumnWidth, height);
  panel->SetBevelOuter(TBevelCut::bvRaised);
}

void AddTexts(ControlGallery& gallery, TForm& form, int top) {
  auto* edit = Add<TEdit>(form, &form, kColumnB, top, kColumnWidth, 23);
  edit->SetText(Text("C:\\Program Files\\KOVA"));

  gallery.memo = Add<TMemo>(form, &form, kColumnB, top + 31, kColumnWidth, 104);
  gallery.memo->SetScrollBars(TScrollStyle::ssVertical);
  TStringList lines;
  for (int i = 1; i <= 40; ++i) {
    lines.Add(Text(("08:" + std::to_string(10 + i) + " scanned folder " + std::to_string(i) +
                    ", no threats found")
                       .c_str()));
  }
  gallery.memo->SetLines(lines);

  auto* list = Add<TListBox>(form, &form, kColumnB, top + 143, kColumnWidth, 82);
  for (const char* item : {"Documents", "Downloads", "Pictures", "Music", "Videos", "Desktop",
                           "Program Files", "Windows"}) {
    list->Items().Add(Text(item));
  }
  list->SetItemIndex(1);

  auto* combo = Add<TComboBox>(form, &form, kColumnB, top + 233, kColumnWidth, 23);
  for (const char* item : {"Ask me what to do", "Quarantine", "Delete", "Ignore"}) {
    combo->Items().Add(Text(item));
  }
  combo->SetItemIndex(1);

  auto* date = Add<TDateTimePicker>(form, &form, kColumnB, top + 264, 150, 23);
  SYSTEMTIME when{};
  when.wYear = 2024;
  when.wMonth = 5;
  when.wDay = 17;
  date->SetDateTime(when);

  auto* days = Add<TEdit>(form, &form, kColumnB + 166, top + 264, 70, 23);
  auto* spin = Add<TUpDown>(form, &form, kColumnB + 236, top + 264, 18, 23);
  spin->SetRange(1, 30);
  spin->SetPosition(7);
  spin->SetAssociate(days);
}

void AddRanges(ControlGallery& gallery, TForm& form, int top) {
  gallery.scroll_bar = Add<TScrollBar>(form, &form, kColumnB, top, kColumnWidth, 17);
  gallery.scroll_bar->SetParams(0, 0, 100);
  gallery.scroll_bar->SetPageSize(20);
  gallery.scroll_bar->SetLargeChange(20);

  auto* track = Add<TTrackBar>(form, &form, kColumnB, top + 25, kColumnWidth, 32);
  track->SetRange(0, 10);
  track->SetPosition(4);

  auto* progress = Add<TProgressBar>(form, &form, kColumnB, top + 65, kColumnWidth, 18);
  progress->SetPosition(62);
}

void AddPages(ControlGallery& gallery, TForm& form, int top) {
  gallery.pages = Add<TPageControl>(form, &form, kColumnC, top, kColumnWidth, 132);
  const char* const sheets[] = {"General", "Scan", "Updates"};
  for (const char* caption : sheets) {
    auto* sheet = new TTabSheet(&form);
    sheet->SetPageControl(gallery.pages);
    sheet->SetCaption(Text(caption));
  }
  TTabSheet* general = gallery.pages->Pages(0);
  AddWithCaption<TCheckBox>(form, general, "Start with the computer", 10, 12, 220, 18);
  AddWithCaption<TCheckBox>(form, general, "Show the tray icon", 10, 36, 220, 18)->SetChecked(true);
  AddWithCaption<TButton>(form, general, "Defaults", 10, 64, 90, 25);
  TTabSheet* scan = gallery.pages->Pages(1);
  AddWithCaption<TCheckBox>(form, scan, "Scan removable drives", 10, 12, 220, 18)->SetChecked(true);
  AddWithCaption<TCheckBox>(form, scan, "Scan network drives", 10, 36, 220, 18);
  TTabSheet* updates = gallery.pages->Pages(2);
  AddWithCaption<TRadioButton>(form, updates, "Every hour", 10, 12, 220, 18)->SetChecked(true);
  AddWithCaption<TRadioButton>(form, updates, "Once a day", 10, 36, 220, 18);
  gallery.pages->SetActivePageIndex(0);

  auto* tabs = Add<TTabControl>(form, &form, kColumnC, top + 140, kColumnWidth, 30);
  for (const char* tab : {"Today", "This week", "This month"}) {
    tabs->Tabs().Add(Text(tab));
  }
  tabs->SetTabIndex(0);
}

void AddColumns(TForm& form, int top) {
  auto* header = Add<THeaderControl>(form, &form, kColumnC, top, kColumnWidth, 22);
  header->SetAlign(TAlign::alNone);  // a header control sits at the top unless told
  header->SetBounds(kColumnC, top, kColumnWidth, 22);
  header->AddItem(Text("Threat"), 110);
  header->AddItem(Text("Action"), 80);
  header->AddItem(Text("Count"), 64);

  auto* list = Add<TListView>(form, &form, kColumnC, top + 30, kColumnWidth, 100);
  list->SetViewStyle(TViewStyle::vsReport);
  list->AddItem(Text("File"), 120);
  list->AddItem(Text("Result"), 110);
  for (const char* line : {"setup.exe", "report.pdf", "archive.zip", "notes.txt", "photo.jpg"}) {
    list->Lines().Add(Text(line));
  }
}

// The scroll box holds more than it shows, so both its bars appear. It takes the form's
// colour, as its rows do.
void AddScrollBox(TForm& form, int top, int height) {
  auto* box = Add<TScrollBox>(form, &form, kColumnC, top, kColumnWidth, height);
  box->SetColor(form.Color());
  const char* const rows[] = {"Exclude C:\\Backups", "Exclude D:\\Games", "Exclude E:\\Media",
                              "Exclude F:\\Archive"};
  int y = 6;
  for (const char* row : rows) {
    AddWithCaption<TCheckBox>(form, box, row, 8, y, 300, 18);
    y += 24;
  }
  box->UpdateScrollRange();
}

void AddStatusBar(TForm& form) {
  auto* status = new TStatusBar(&form);
  status->SetParent(&form);
  status->AddItem(Text("Protected"), 120);
  status->AddItem(Text("Last scan: today, 08:50"), 220);
  status->AddItem(Text("Definitions 2024-05-17"), 200);
}

// Text on the form's background in the skin's text colour; controls with a window
// background of their own keep theirs.
void ColourTexts(TForm& form, const TSkinData& skin) {
  const TColor text = ResolveColor(skin.Color(TShemeColor::csText));
  for (TComponent* component : form.Components()) {
    auto* control = dynamic_cast<TControl*>(component);
    if (control == nullptr) {
      continue;
    }
    const bool on_form_background = dynamic_cast<TButtonControl*>(control) != nullptr ||
                                    dynamic_cast<TGroupBox*>(control) != nullptr ||
                                    dynamic_cast<TPanel*>(control) != nullptr ||
                                    dynamic_cast<TButton*>(control) != nullptr ||
                                    dynamic_cast<TSpeedButton*>(control) != nullptr;
    if (on_form_background) {
      control->Font().SetColor(text);
    }
  }
}

}  // namespace

std::unique_ptr<ControlGallery> MakeControlGallery(const TSkinData& skin, int left, int top) {
  auto gallery = std::make_unique<ControlGallery>();
  gallery->form = std::make_unique<TForm>(nullptr);
  TForm& form = *gallery->form;
  form.SetBorderStyle(TFormBorderStyle::bsSingle);
  form.SetBorderIcons({TBorderIcon::biSystemMenu, TBorderIcon::biMinimize});
  const std::wstring caption = kCaption;
  form.SetCaption(WideString(caption.begin(), caption.end()));
  form.SetColor(ResolveColor(skin.Color(TShemeColor::csButtonFace)));
  form.SetLeft(left);
  form.SetTop(top);
  form.SetClientWidth(kClientSize.cx);
  form.SetClientHeight(kClientSize.cy);

  AddButtons(*gallery, form, 6);
  AddChoices(*gallery, form, 6 + 124 + kGap);
  AddPanel(form, 6 + 124 + kGap + 98 + kGap + 66 + kGap, 60);
  AddTexts(*gallery, form, 12);
  AddRanges(*gallery, form, 12 + 295 + kGap);
  AddPages(*gallery, form, 6);
  AddColumns(form, 6 + 178);
  AddScrollBox(form, 6 + 178 + 138, 116);
  AddStatusBar(form);
  ColourTexts(form, skin);
  return gallery;
}

}  // namespace kova::demo
