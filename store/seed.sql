-- Rows every new project starts with.

-- Row 1 of each entity table stands for "no entity"; lists leave it out.
INSERT INTO Tutor (id, name, DisplayName, image, notes) VALUES (1, '(none)', '(none)', '', '');
INSERT INTO Subject (id, name, length) VALUES (1, '(none)', 0);
INSERT INTO Room (id, name, Capacity) VALUES (1, '(none)', 0);
INSERT INTO Class (id, name) VALUES (1, '(none)');

-- Colours are RGB values packed as red + 256 * green + 65536 * blue.
INSERT INTO Style (ID, name,
  TitleFont, TitleFontSize, TitleForeground,
  ColHeadFont, ColHeadFontSize, ColHeadForeground,
  RowHeadFont, RowHeadFontSize, RowHeadForeground,
  PeriodFont, PeriodFontSize, PeriodForeground,
  UnavailableBackground, UnavailableForeground)
VALUES (1, 'Standard',
  'Sans Serif', 14, 0,
  'Sans Serif', 10, 0,
  'Sans Serif', 10, 0,
  'Sans Serif', 9, 0,
  16446688, 8421504);
INSERT INTO Style (ID, name,
  TitleFont, TitleFontSize, TitleForeground,
  ColHeadFont, ColHeadFontSize, ColHeadForeground,
  RowHeadFont, RowHeadFontSize, RowHeadForeground,
  PeriodFont, PeriodFontSize, PeriodForeground,
  UnavailableBackground, UnavailableForeground)
VALUES (2, 'Classic Serif',
  'Serif', 16, 8388608,
  'Serif', 11, 8388608,
  'Serif', 11, 8388608,
  'Serif', 10, 0,
  14737632, 4210752);
INSERT INTO Style (ID, name,
  TitleFont, TitleFontSize, TitleForeground,
  ColHeadFont, ColHeadFontSize, ColHeadForeground,
  RowHeadFont, RowHeadFontSize, RowHeadForeground,
  PeriodFont, PeriodFontSize, PeriodForeground,
  UnavailableBackground, UnavailableForeground)
VALUES (3, 'Large Print',
  'Sans Serif', 18, 0,
  'Sans Serif', 12, 0,
  'Sans Serif', 12, 0,
  'Sans Serif', 11, 0,
  16446688, 0);

-- Fill methods. Row 4 is reserved: every list of methods hides it, so no
-- method a user adds may ever take that id.
INSERT INTO Method (id, name, TutorSet, RoomSet, SubjectSet, ClassSet) VALUES (1, 'Balanced', 5, 5, 5, 5);
INSERT INTO Method (id, name, TutorSet, RoomSet, SubjectSet, ClassSet) VALUES (2, 'Spread Subjects', 5, 5, 10, 5);
INSERT INTO Method (id, name, TutorSet, RoomSet, SubjectSet, ClassSet) VALUES (3, 'Keep Tutors and Rooms', 10, 10, 5, 5);
INSERT INTO Method (id, name, TutorSet, RoomSet, SubjectSet, ClassSet) VALUES (4, '(reserved)', 0, 0, 0, 0);
INSERT INTO Method (id, name, TutorSet, RoomSet, SubjectSet, ClassSet) VALUES (5, 'Random', 0, 0, 0, 0);

-- Day sets offered by the New Project wizard.
INSERT INTO DOWTemplate (id, name) VALUES (1, 'Monday to Friday');
INSERT INTO DOWTemplateItem (DOWTemplateID, name, Pos) VALUES
  (1, 'Monday', 0), (1, 'Tuesday', 1), (1, 'Wednesday', 2), (1, 'Thursday', 3), (1, 'Friday', 4);
INSERT INTO DOWTemplate (id, name) VALUES (2, 'Monday to Saturday');
INSERT INTO DOWTemplateItem (DOWTemplateID, name, Pos) VALUES
  (2, 'Monday', 0), (2, 'Tuesday', 1), (2, 'Wednesday', 2), (2, 'Thursday', 3), (2, 'Friday', 4), (2, 'Saturday', 5);
INSERT INTO DOWTemplate (id, name) VALUES (3, 'Sunday to Thursday');
INSERT INTO DOWTemplateItem (DOWTemplateID, name, Pos) VALUES
  (3, 'Sunday', 0), (3, 'Monday', 1), (3, 'Tuesday', 2), (3, 'Wednesday', 3), (3, 'Thursday', 4);
INSERT INTO DOWTemplate (id, name) VALUES (4, 'Two Week Cycle');
INSERT INTO DOWTemplateItem (DOWTemplateID, name, Pos) VALUES
  (4, 'Monday 1', 0), (4, 'Tuesday 1', 1), (4, 'Wednesday 1', 2), (4, 'Thursday 1', 3), (4, 'Friday 1', 4),
  (4, 'Monday 2', 5), (4, 'Tuesday 2', 6), (4, 'Wednesday 2', 7), (4, 'Thursday 2', 8), (4, 'Friday 2', 9);
