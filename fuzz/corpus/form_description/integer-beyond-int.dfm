object Form1: TForm1
  ClientHeight = 3742147483647
end
