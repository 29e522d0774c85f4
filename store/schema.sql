-- Schema of a project file. Every project starts as a copy of the template
-- built from this script and seed.sql.
-- Row ids never come back after a delete (AUTOINCREMENT): assignment rows of a
-- deleted tutor stay behind, and a reused id would hand them to a new tutor.
PRAGMA journal_mode = DELETE;

CREATE TABLE Tutor (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT,
  DisplayName TEXT,
  image TEXT,
  notes TEXT
);
CREATE TABLE Subject (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT,
  length INTEGER
);
CREATE TABLE Room (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT,
  Capacity INTEGER
);
CREATE TABLE Class (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT
);
CREATE TABLE Timetable (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Type TEXT,
  TimeOnTop TEXT,
  Title TEXT,
  ClassID INTEGER,
  RoomID INTEGER,
  TutorID INTEGER,
  SubjectID INTEGER,
  TitleFont TEXT,
  TitleFontSize INTEGER,
  TitleForeground INTEGER,
  ColHeadFont TEXT,
  ColHeadFontSize INTEGER,
  ColHeadForeground INTEGER,
  RowHeadFont TEXT,
  RowHeadFontSize INTEGER,
  RowHeadForeground INTEGER,
  PeriodFont TEXT,
  PeriodFontSize INTEGER,
  PeriodForeground INTEGER,
  UnavailableBackground INTEGER,
  UnavailableForeground INTEGER,
  -- The insert that creates a timetable leaves this out: the default decides.
  Time12Hour TEXT NOT NULL DEFAULT 'True'
);
CREATE TABLE TimeTitle (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ProjectTimeTitleID INTEGER,
  TimetableID INTEGER,
  StartTime TEXT,
  Duration INTEGER,
  Width INTEGER,
  Height INTEGER,
  SpecialID INTEGER,
  Pos INTEGER
);
CREATE TABLE DayTitle (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ProjectDayTitleID INTEGER,
  TimetableID INTEGER,
  DOW TEXT,
  Height INTEGER,
  Width INTEGER,
  SpecialID INTEGER,
  Pos INTEGER
);
CREATE TABLE Slot (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  TimetableID INTEGER,
  StartTime TEXT,
  Duration INTEGER,
  DOW TEXT,
  SpecialID INTEGER,
  DayTitleID INTEGER,
  TimeTitleID INTEGER
);
CREATE TABLE TutorSlot (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  SlotID INTEGER,
  TutorID INTEGER
);
CREATE TABLE SubjectSlot (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  SlotID INTEGER,
  SubjectID INTEGER
);
CREATE TABLE RoomSlot (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  SlotID INTEGER,
  RoomID INTEGER
);
CREATE TABLE ClassSlot (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  SlotID INTEGER,
  ClassID INTEGER
);
CREATE TABLE ProjectTimeTitle (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  StartTime TEXT,
  Duration INTEGER,
  Width INTEGER,
  Height INTEGER,
  SpecialID INTEGER,
  Pos INTEGER
);
CREATE TABLE ProjectDayTitle (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  DOW TEXT,
  Height INTEGER,
  Width INTEGER,
  SpecialID INTEGER,
  Pos INTEGER
);
CREATE TABLE Style (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT,
  TitleFont TEXT,
  TitleFontSize INTEGER,
  TitleForeground INTEGER,
  ColHeadFont TEXT,
  ColHeadFontSize INTEGER,
  ColHeadForeground INTEGER,
  RowHeadFont TEXT,
  RowHeadFontSize INTEGER,
  RowHeadForeground INTEGER,
  PeriodFont TEXT,
  PeriodFontSize INTEGER,
  PeriodForeground INTEGER,
  UnavailableBackground INTEGER,
  UnavailableForeground INTEGER
);
CREATE TABLE Method (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT,
  TutorSet INTEGER,
  RoomSet INTEGER,
  SubjectSet INTEGER,
  ClassSet INTEGER
);
CREATE TABLE SubjectsTaughtByTutor (
  TutorID INTEGER,
  SubjectID INTEGER
);
CREATE TABLE DOWTemplate (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT
);
CREATE TABLE DOWTemplateItem (
  DOWTemplateID INTEGER,
  name TEXT,
  Pos INTEGER
);
CREATE TABLE HourTemplate (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT
);
CREATE TABLE HourTemplateItem (
  HourTemplateID INTEGER,
  name TEXT,
  Pos INTEGER
);

-- Lookups that every cell pick and every load make: a timetable's titles and
-- slots, the slots at a project day and period, and a slot's assignments.
CREATE INDEX ixTimeTitleTimetable ON TimeTitle (TimetableID, Pos);
CREATE INDEX ixTimeTitleProject ON TimeTitle (ProjectTimeTitleID);
CREATE INDEX ixDayTitleTimetable ON DayTitle (TimetableID, Pos);
CREATE INDEX ixDayTitleProject ON DayTitle (ProjectDayTitleID);
CREATE INDEX ixSlotCell ON Slot (TimetableID, DayTitleID, TimeTitleID);
CREATE INDEX ixSlotDay ON Slot (DayTitleID);
CREATE INDEX ixSlotTime ON Slot (TimeTitleID);
CREATE INDEX ixTutorSlotSlot ON TutorSlot (SlotID, TutorID);
CREATE INDEX ixTutorSlotTutor ON TutorSlot (TutorID, SlotID);
CREATE INDEX ixSubjectSlotSlot ON SubjectSlot (SlotID, SubjectID);
CREATE INDEX ixRoomSlotSlot ON RoomSlot (SlotID, RoomID);
CREATE INDEX ixRoomSlotRoom ON RoomSlot (RoomID, SlotID);
CREATE INDEX ixClassSlotSlot ON ClassSlot (SlotID, ClassID);
CREATE INDEX ixClassSlotClass ON ClassSlot (ClassID, SlotID);
CREATE INDEX ixTimetableClass ON Timetable (ClassID);
CREATE INDEX ixTimetableTutor ON Timetable (TutorID);
CREATE INDEX ixTimetableRoom ON Timetable (RoomID);
CREATE INDEX ixTaughtTutor ON SubjectsTaughtByTutor (TutorID);
CREATE INDEX ixDOWTemplateItem ON DOWTemplateItem (DOWTemplateID, Pos);
CREATE INDEX ixHourTemplateItem ON HourTemplateItem (HourTemplateID, Pos);
